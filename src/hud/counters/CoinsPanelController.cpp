/*
 * Passes the coin balance to the shared counter display, and answers a coin flight signal with an
 * animation and a sound while the counter is active.
 */
#include "hud/counters/CoinsPanelController.h"

#include "core/popups/models/StoreModels.h"

namespace hud {

void CoinsPanelController::Start() {
    Player().GetPlayerModel().Coins().Subscribe(Life(), [this](int coins) { ChangeCoinsCount(coins); });
    OnFlight<core::CoinsFlyAnimationSignal>([this](const auto& signal) { AnimationFlyCoins(signal); });
}

engine::Task<> CoinsPanelController::OnClickCoinsButton() {
    return Popups().ShowPopup(core::PopupNames::IN_APPS_POUP, std::make_shared<core::InAppsPopupModel>());
}

void CoinsPanelController::AnimationFlyCoins(const core::CoinsFlyAnimationSignal& signal) {
    // The second argument stays 1 whatever count the signal carries.
    _animationController->AnimationStart(signal.startPositionInWorldCoordinate, 1);
    Music().PlaySound(core::SoundsNames::CoinsBalanceUpdated);
}

}  // namespace hud
