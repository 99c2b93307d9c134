/*
 * Runs three small widgets of the win popup: the coin counter with its way to the store, the chest
 * that reports its opening, and the gleam on the next button. The chest and the gleam prepare
 * themselves in Awake, while the counter binds its button whenever it is enabled.
 */
#include "meta/popups/win/WinWidgets.h"

#include "core/Money.h"
#include "core/popups/models/StoreModels.h"

namespace meta {
namespace {

constexpr engine::Seconds kShineFade = 0.1s;

}  // namespace

void CoinsPanelWinPopup::Init(int countCoins) {
    _coinsCount = countCoins;
    _textCoins->SetText(std::to_string(_coinsCount));
}

void CoinsPanelWinPopup::AddCoins(int value) {
    _musicManager->PlaySound(core::SoundsNames::CoinsBalanceUpdated);
    // The sum stops at the limit of int instead of overflowing.
    Init(core::SaturatingAdd(_coinsCount, value));
}

void CoinsPanelWinPopup::OnEnable() {
    _button->OnClick(WhileEnabled(), [this] {
        _popupManager->ShowPopup(core::PopupNames::IN_APPS_POUP, std::make_shared<core::InAppsPopupModel>());
    });
}

void RewardBox::Awake() {
    _rewardBoxClip->OnCue(Life(), [this] { RewardBoxOpened(); });
}

void NextBtnAnimationController::Awake() {
    _shine->SetAlpha(0);
    _shine->SetActive(false);
}

// The whole run takes the clip's length plus two fades of 0.1 s, and the shine is deactivated only
// once it is transparent.
engine::Task<> NextBtnAnimationController::PlayAnimation() {
    _shine->SetActive(true);
    co_await Animate(*_shine).Fade(1, kShineFade).Eased(engine::Ease::Linear);
    _shine->SetFlag(true);
    co_await engine::Delay(Duration());
    co_await Animate(*_shine).Fade(0, kShineFade).Eased(engine::Ease::Linear);
    _shine->SetFlag(false);
    _shine->SetActive(false);
}

}  // namespace meta
