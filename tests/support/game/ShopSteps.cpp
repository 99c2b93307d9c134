#include "support/game/ShopSteps.h"

#include "core/popups/models/DailyBonusModels.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"

namespace test {

backend::Balances ShownBalances(GameDriver& game) {
    const core::PlayerController& player = game.Player();
    return {.cash = player.GetRealMoneyValue(),
            .coins = player.GetCoinsValue(),
            .hearts = player.GetHeartValue(),
            .geniusPoints = player.GetGPValue(),
            .lightBulbs = player.GetBalanceBoosterLightBulb(),
            .targets = player.GetBalanceBoosterTarget(),
            .wands = player.GetBalanceBoosterWand(),
            .piggyBank = player.GetPendingCoins()};
}

void TapPack(GameDriver& game, const std::string& pack) {
    const std::string button = "store/" + pack + "/buy";
    game.WaitFor(button);
    game.Wait(1s);
    auto& shelves = game.Find<engine::ScrollView>("store/shelves");
    shelves.scrollBy(-shelves.ToLocal(game.Find(button).WorldPosition()).y);
    game.Tap(button);
}

void BuyPack(GameDriver& game, const std::string& pack) {
    TapPack(game, pack);
    game.Tap("purchaseSheet/accept");
    game.WaitUntilGone("purchaseSheet");
}

void WatchVideo(GameDriver& game) {
    game.Tap("rewardedAd/accept");
    game.WaitUntilGone("rewardedAd");
    game.Wait(1s);
}

void AbandonVideo(GameDriver& game) {
    game.Tap("rewardedAd/close");
    game.WaitUntilGone("rewardedAd");
    game.Wait(1s);
}

void OpenDailyBonus(GameDriver& game) {
    auto& client = game.Service<core::Client>();
    client.GetDailyRewardInfo(client.Life(), {});
    client.GetDailyRewardProgress(client.Life(), {});
    game.Settle();
    game.ShowPopup(core::PopupNames::DAILY_BONUS_POUP, std::make_shared<core::DailyBonusPopupModel>());
}

void PlaceBankDoors(GameDriver& game) {
    QQmlComponent doors(&engine::Templates::Current().Qml());
    doors.setData("import Quillory.Meta\nBankDoors { anchors.centerIn: parent }", {});
    engine::Templates::Instantiate(doors, engine::Stage::Current().PopupLayer(),
                                   game.Service<engine::SceneManager>().SceneServices());
}

}  // namespace test
