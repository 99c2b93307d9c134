/*
 * Decides from level numbers alone what the win popup offers and how full its bar starts.
 */
#include "meta/popups/win/WinRules.h"

#include <algorithm>

namespace meta {
namespace {

constexpr int kFirstRewardLevel = 2;
constexpr int kFirstDoublingLevel = 25;
constexpr int kFirstGeniusPointsLevel = 32;
constexpr int kLevelsBetweenGeniusPoints = 7;

// True for levels 32, 39, 46 and so on. The lower bound is needed: level 25 gives -7 % 7 == 0 and
// would pass without it.
bool OffersGeniusPoints(int mapLevel) {
    return mapLevel >= kFirstGeniusPointsLevel &&
           (mapLevel - kFirstGeniusPointsLevel) % kLevelsBetweenGeniusPoints == 0;
}

}  // namespace

// levelsInCity must not be zero. With 10 levels in a city, level 20 earns the offer at player
// level 19, but not on a replay at player level 20.
bool OffersCoinReward(int completedLevel, int levelsInCity, int playerLevel) {
    return completedLevel >= kFirstRewardLevel && completedLevel % levelsInCity == 0 && playerLevel < completedLevel;
}

bool IsGiftDue(int completedLevel, int playerLevel, int mapLevel) {
    return completedLevel >= playerLevel && playerLevel < mapLevel;
}

WinButtons ButtonsFor(bool offersReward, int mapLevel) {
    if (!offersReward) {
        return {.next = true, .geniusPoints = OffersGeniusPoints(mapLevel)};
    }
    if (mapLevel < kFirstDoublingLevel) {
        return {.soloClaim = true};
    }
    return {.claim = true, .doubled = true};
}

double FillBeforeStep(int step, int steps) {
    // Step 3 of 10 starts at 0.2. A single step starts full, where the formula would give 0.
    return steps == 1 ? 1 : std::max(0.0, (step - 1.0) / steps);
}

}  // namespace meta
