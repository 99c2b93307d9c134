#include "play/daily/DailyChallengeProgressModel.h"

#include <algorithm>

namespace play {
namespace {

// One catch more than the share, unless that would take a catch with every single word.
int Threshold(int wordCount, int percent) {
    const int share = wordCount * percent / 100;
    return std::max(1, share + 1 == wordCount ? share : share + 1);
}

}  // namespace

DailyChallengeProgressModel::DailyChallengeProgressModel(int wordCount)
    : wordsAmount(wordCount), maxSequenceCounter(Threshold(wordCount, kPercents.back())) {
    for (const int percent : kPercents) {
        trophies.insert(Threshold(wordCount, percent));
    }
}

}  // namespace play
