/*
 * Brings up the win popup directly or waits for one that was earned, and then taps through
 * whatever follows it until the level is clear.
 */
#include "core/popups/models/WinModels.h"
#include "core/settings/BalanceSettings.h"
#include "support/game/GameDriver.h"

namespace test {

using core::PopupNames;

void GameDriver::ShowWin(int level, core::LevelData levelData, engine::Action onClose) {
    Player().SetMapLevel(level);
    // Progress is only ever raised: with 10 levels booked, a win at level 4 leaves 10.
    Backend().Seed([level](backend::Books& books) { books.levelsCompleted = std::max(books.levelsCompleted, level); });
    const int reward = Service<core::BalanceSettings>().GetCompleteLevelReward();
    ShowPopup(PopupNames::SKY_BG_POPUP, std::make_shared<core::SkyBgModel>());
    Service<core::PopupManager>().ShowPopup(
        PopupNames::WIN_POPUP,
        std::make_shared<core::WinLevelPopupModel>(reward, level, std::move(levelData), std::move(onClose)));
    WaitFor("win");
}

void GameDriver::WaitForWin() {
    WaitFor("win");
    // The win popup can be there while the sky is still coming in, so its entry is awaited
    // separately.
    WaitUntil([this] { return Service<core::PopupManager>().Entered(PopupNames::SKY_BG_POPUP).IsDone(); },
              "the sky to cover the level");
}

void GameDriver::PlayOnToNextLevel() {
    const std::vector<std::string> covers{"sky", "gift", "dailyBonus", "dailyReward", "buyHearts", "interstitialAd"};
    // The order is the priority: the first that can be tapped is taken, so an advertisement over
    // the win is dealt with before the win's own buttons.
    const std::vector<std::string> waysOn{
        "interstitialAd/accept", "dailyReward/collect", "dailyBonus/collect", "buyHearts/buy",
        "gift/collect",          "flight/next",         "win/claim",          "win/next"};
    const auto canTap = [this](const std::string& name) { return IsShown(name) && CanTap(name); };
    const auto isThrough = [&] { return std::ranges::none_of(covers, [this](auto& name) { return IsShown(name); }); };

    WaitFor("win");
    while (!isThrough()) {
        // The covers may also go by themselves, so being through ends the wait as well.
        WaitUntil([&] { return isThrough() || std::ranges::any_of(waysOn, canTap); }, "a way on from the win");
        // Long enough for a gift to come over the button, or for a button that is leaving to go.
        Wait(1.3s);
        // Searched afresh after the pause, because the button that ended the wait may be gone or
        // covered. If none is left, the loop looks again.
        if (const auto way = std::ranges::find_if(waysOn, canTap); way != waysOn.end()) {
            Tap(*way);
        }
    }
}

}  // namespace test
