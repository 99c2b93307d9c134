/*
 * Drives the store, the rewarded videos, the daily bonus and the bank doors through the names of
 * their buttons. Buying goes from scrolling to the pack, through the tap, to the purchase sheet,
 * and returns once that sheet has gone.
 */
#include "core/popups/models/DailyBonusModels.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "support/game/GameDriver.h"

namespace test {

// Filled from the player controller and not from the backend, so that a test can compare the two.
backend::Balances GameDriver::ShownBalances() const {
    const core::PlayerController& player = Player();
    return {.cash = player.GetRealMoneyValue(),
            .coins = player.GetCoinsValue(),
            .hearts = player.GetHeartValue(),
            .geniusPoints = player.GetGPValue(),
            .lightBulbs = player.GetBalanceBoosterLightBulb(),
            .targets = player.GetBalanceBoosterTarget(),
            .wands = player.GetBalanceBoosterWand(),
            .piggyBank = player.GetPendingCoins()};
}

engine::Vec2 GameDriver::ScrollToPack(const std::string& pack) {
    const std::string button = "store/" + pack + "/buy";
    WaitFor(button);
    Wait(1s);
    auto& shelves = Find<engine::ScrollView>("store/shelves");
    // Takes the button's height in the shelves' own coordinates and scrolls by its opposite: a
    // button at y = 4 scrolls them by -4.
    shelves.scrollBy(-shelves.ToLocal(Find(button).WorldPosition()).y);
    Settle();
    // Looked up again after the scroll, since the earlier position no longer holds.
    return PositionOf(Find(button));
}

void GameDriver::TapPack(const std::string& pack) {
    ScrollToPack(pack);
    Tap("store/" + pack + "/buy");
}

void GameDriver::BuyPack(const std::string& pack) {
    TapPack(pack);
    Tap("purchaseSheet/accept");
    WaitUntilGone("purchaseSheet");
}

void GameDriver::WatchVideo() {
    Tap("rewardedAd/accept");
    WaitUntilGone("rewardedAd");
    Wait(1s);
}

void GameDriver::AbandonVideo() {
    Tap("rewardedAd/close");
    WaitUntilGone("rewardedAd");
    Wait(1s);
}

void GameDriver::OpenDailyBonus() {
    auto& client = Service<core::Client>();
    client.GetDailyRewardInfo(client.Life(), {});
    client.GetDailyRewardProgress(client.Life(), {});
    // Both requests have to be answered before the popup opens, as it is given a model with no
    // data from here.
    Settle();
    ShowPopup(core::PopupNames::DAILY_BONUS_POUP, std::make_shared<core::DailyBonusPopupModel>());
}

void GameDriver::PlaceBankDoors() {
    QQmlComponent doors(&engine::Templates::Current().Qml());
    doors.setData("import Quillory.Meta\nBankDoors { anchors.centerIn: parent }", {});
    engine::Templates::Instantiate(doors, engine::Stage::Current().PopupLayer(),
                                   Service<engine::SceneManager>().SceneServices());
}

}  // namespace test
