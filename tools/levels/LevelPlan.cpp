#include "levels/LevelPlan.h"

namespace tools {
namespace {

// A day's level is its day of the month times its month.
constexpr std::size_t kLastDailyLevel = 31 * 12;
constexpr int kOpeningSide = 6;

// The levels up to `lastLevel` take these recipes in turn, so that a hard level is followed by a breather.
struct Stage {
    std::size_t lastLevel = 0;
    std::vector<LevelRecipe> rhythm;
};

void Extend(std::vector<LevelRecipe>& plan, const Stage& stage) {
    for (std::size_t beat = 0; plan.size() < stage.lastLevel; ++beat) {
        plan.push_back(stage.rhythm[beat % stage.rhythm.size()]);
    }
}

}  // namespace

std::vector<LevelRecipe> ClassicPlan() {
    // The tutorials are played on these levels and name their words.
    const std::vector<std::vector<std::string>> opening = {
        {"cat", "act"},
        {"now", "own", "won"},
        {"star", "art", "rat", "sat"},
        {"team", "meat", "tea", "eat"},
        {"play", "pay", "lap", "lay"},
    };
    // Each recipe is {letters, words, side}.
    const Stage stages[] = {
        {12, {{4, 3, 5}, {4, 4, 6}}},
        {25, {{4, 4, 6}, {4, 5, 6}}},
        {45, {{5, 5, 6}, {5, 6, 7}, {4, 5, 6}}},
        {85, {{5, 6, 7}, {5, 7, 7}, {5, 5, 6}}},
        {140, {{5, 7, 7}, {6, 7, 8}, {5, 6, 7}, {6, 8, 8}}},
        {230, {{6, 8, 8}, {6, 9, 8}, {5, 7, 7}}},
        {330, {{6, 9, 8}, {7, 10, 9}, {6, 8, 8}}},
        {440, {{7, 10, 9}, {7, 11, 9}, {6, 10, 9}}},
        {520, {{7, 11, 9}, {7, 12, 9}, {7, 10, 9}}},
        {620, {{7, 11, 9}, {7, 12, 9}, {7, 13, 10}, {7, 10, 9}}},
    };

    std::vector<LevelRecipe> plan;
    for (const auto& words : opening) {
        plan.push_back({.letterCount = static_cast<int>(words.front().size()),
                        .wordCount = static_cast<int>(words.size()),
                        .side = kOpeningSide,
                        .words = words});
    }
    for (const Stage& stage : stages) {
        Extend(plan, stage);
    }
    return plan;
}

std::vector<LevelRecipe> DailyPlan() {
    std::vector<LevelRecipe> plan;
    Extend(plan,
           {kLastDailyLevel, {{7, 10, 9}, {8, 12, 10}, {8, 10, 9}, {8, 13, 10}, {7, 10, 9}, {8, 11, 9}, {8, 14, 10}}});
    return plan;
}

}  // namespace tools
