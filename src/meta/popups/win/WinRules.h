#pragma once

namespace meta {

inline constexpr int kGeniusPointsForVideo = 350;

// Which of the win popup's buttons are shown. The one for the map always is.
struct WinButtons {
    bool claim = false;
    bool doubled = false;
    bool soloClaim = false;
    bool next = false;
    bool geniusPoints = false;

    bool operator==(const WinButtons&) const = default;
};

// The player's level is the number of levels completed before this win.
bool OffersCoinReward(int completedLevel, int levelsInCity, int playerLevel);
bool IsGiftDue(int completedLevel, int playerLevel, int mapLevel);
WinButtons ButtonsFor(bool offersReward, int mapLevel);

// How full the city's bar is before it grows to that step.
double FillBeforeStep(int step, int steps);

}  // namespace meta
