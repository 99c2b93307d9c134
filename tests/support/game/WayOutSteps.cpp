#include "support/game/GameDriver.h"

namespace test {
namespace {

// Longer than the game waits for any answer, several times over.
constexpr engine::Seconds kPlayersPatience = 90s;
constexpr engine::Seconds kGlance = 0.5s;

// Of those that can be tapped, the first is taken. None of them spends anything.
constexpr std::array kWaysOut{
    "interstitialAd/accept",
    "cancel",
    "question/yes",
    "closeInfo",
    "dailyBonus/close",
    "collect",
    "gotIt",
    "playMore",
    "flight/next",
    "close",
    "win/map",
    "closeCountries",
    "backToMap",
    "comeBackLater/ok",
    "daily/back",
    "boot/guest",
};

}  // namespace

void GameDriver::FindWayToMap() {
    const auto isOnMap = [this] { return IsIn(core::Scene::WorldMap) && CanTap("mapTopBar/settings"); };
    // A popup that is on its way has come by the last of these.
    constexpr int kGlancesToBeSure = 4;
    int glancesAtMap = 0;
    for (engine::Seconds spent{}; glancesAtMap < kGlancesToBeSure; spent += kGlance) {
        if (spent > kPlayersPatience) {
            Fail("The player is stuck");
        }
        glancesAtMap = isOnMap() && !IsShown("countriesList") ? glancesAtMap + 1 : 0;
        if (glancesAtMap == 0) {
            TakeAWayOut();
        }
        Wait(kGlance);
    }
}

void GameDriver::TakeAWayOut() {
    for (const char* way : kWaysOut) {
        for (QQuickItem* item : FindAll(way)) {
            if (CanTap(*item)) {
                TapAt(PositionOf(*item));
                return;
            }
        }
    }
    PressBack();
}

void GameDriver::ExpectPlayable() {
    FindWayToMap();
    TapLevel(1);
    WaitUntil([this] { return IsShown("wheelLetter") || CanTap("buyHearts/video"); }, "a level, or a heart for it");
}

}  // namespace test
