#pragma once

#include <array>
#include <set>

namespace play {

// How often the bird has been caught in one level, and how many catches its trophies take.
struct DailyChallengeProgressModel {
    // Of the level's words.
    static constexpr std::array kPercents{20, 40, 70};

    DailyChallengeProgressModel() = default;
    explicit DailyChallengeProgressModel(int wordCount);

    int wordsAmount = 0;
    // In a very short level, thresholds that coincide give one trophy.
    std::set<int> trophies;
    int sequenceCounter = 0;
    // The last threshold, at which the chase ends.
    int maxSequenceCounter = 0;
};

}  // namespace play
