#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "common/SeededRandom.h"
#include "levels/Crossword.h"
#include "levels/LevelPlan.h"
#include "levels/Vocabulary.h"

namespace tools {

// Makes levels one after another. It never uses a set of letters twice, and it remembers which words
// it has used, so that a player does not meet the same ones level after level.
class LevelGenerator {
public:
    using Progress = std::function<void(int done, int total)>;

    // The seed of the shipped levels.
    static constexpr std::uint64_t kSeed = 1913;

    explicit LevelGenerator(const Vocabulary& vocabulary, std::uint64_t seed = kSeed);

    // The text of a level file, one level to a line. Throws when the vocabulary cannot meet a recipe.
    [[nodiscard]] std::string MakeFile(const std::vector<LevelRecipe>& plan, const Progress& progress);

private:
    using Word = Vocabulary::Word;

    // A word that uses all the letters of a wheel, and the other words that they spell.
    struct Wheel {
        const Word* key = nullptr;
        std::vector<const Word*> others;
    };

    struct Usage {
        int count = 0;
        int lastLevel = 0;
    };

    [[nodiscard]] core::LevelData MakeLevel(const LevelRecipe& recipe, int number);
    [[nodiscard]] std::optional<Crossword> Search(const LevelRecipe& recipe);
    [[nodiscard]] std::vector<const Wheel*> RankWheels(const LevelRecipe& recipe);
    [[nodiscard]] std::vector<std::string> RankWords(const Wheel& wheel);
    [[nodiscard]] int Appeal(const Word& word) const;
    void Remember(const std::vector<std::string>& words);

    SeededRandom _random;
    std::vector<Wheel> _wheels;
    std::set<std::string> _usedLetters;
    std::map<std::string, Usage> _usage;
    int _levelsMade = 0;
};

}  // namespace tools
