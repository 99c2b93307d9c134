#include "meta/bars/PendingCoinsController.h"

#include "core/services/RewardedVideo.h"

namespace meta {
namespace {

void OnBalanceCallback(core::PlayerController& player, const balance::ResponseUserBalanceDto& balances) {
    player.SetCoinsValue(balances.balancecoin());
    player.SetHeartValue(balances.balanceheart());
    player.SetPendingCoinsValue(balances.balancepiggybank());
}

}  // namespace

void PendingCoinsView::Init(const PendingCoinsModel& model) {
    _pendingCoinsButton->OnClick(Life(), model.collectButtonCallback);
    model.PendingCoins.Subscribe(Life(), [this](int coins) { _countCoinstext->SetText(std::to_string(coins)); });
}

void PendingCoinsController::Start() {
    _model.LimitPendingCoins = _playerController->GetLimitPendingCoins();
    _model.collectButtonCallback = [this] { CollectButtonCallback(); };
    _playerController->GetPlayerModel().PendingCoins().Subscribe(Life(),
                                                                 [this](int coins) { _model.PendingCoins.Set(coins); });
    _view->Init(_model);
}

void PendingCoinsController::CollectButtonCallback() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    _client->CheckPiggyBank(Life(), [this](const auto& /*answer*/) { OnCheckPiggyBankCallback(); });
}

// The smash needs nothing of the map, so that a watched video pays even if the player has moved on. The piggy bank
// takes taps all along, so a dropped video leaves nothing to free.
void PendingCoinsController::OnCheckPiggyBankCallback() {
    core::PlayerController& player = *_playerController;
    const auto onWatched = [&client = *_client, &player] {
        client.SmashPiggyBank(player.Life(), [&player](const auto& balances) { OnBalanceCallback(player, balances); });
    };
    core::PlayRewardedVideo(Services(), player.Life(), onWatched, {});
}

}  // namespace meta
