#pragma once

#include <string>
#include <vector>

namespace tools {

// What one level is to be like.
struct LevelRecipe {
    int letterCount = 0;
    int wordCount = 0;
    // The most cells that the grid may have each way.
    int side = 0;
    // The level's words, where they are picked by hand. The first uses all the letters.
    std::vector<std::string> words = {};
};

// The recipes of level 1, level 2 and so on.
[[nodiscard]] std::vector<LevelRecipe> ClassicPlan();
[[nodiscard]] std::vector<LevelRecipe> DailyPlan();

}  // namespace tools
