#include "meta/popups/coins/BuyHeartsPopupController.h"

#include "core/popups/WaitingCover.h"
#include "core/signals/Signals.h"
#include "meta/popups/coins/RewardedVideo.h"

namespace meta {

void BuyHeartsPopupView::Init(engine::Action onClose, engine::Action onWatchAds, engine::Action onBuyHeart) {
    _closeButton->OnClick(Showing(), std::move(onClose));
    _watchAdsButton->OnClick(Showing(), std::move(onWatchAds));
    _buyHeartButton->OnClick(Showing(), std::move(onBuyHeart));
}

void BuyHeartsPopupView::ShowOffer(const Offer& offer) {
    _buyHeartButton->SetText(offer.isPaidFor ? "PAID" : std::to_string(offer.priceCoins));
    _buyHeartButton->SetInteractable(!offer.isBusy && (offer.isAffordable || offer.isPaidFor));
    _watchAdsButton->SetInteractable(!offer.isBusy);
}

void BuyHeartsPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    _model = ModelAs<core::BuyHeartsPopupModel>(baseModel);
    _view->Init([this] { OnClickCloseButtonCallback(); }, [this] { OnClickWatchAdsButtonCallback(); },
                [this] { OnClickBuyHeartButtonCallback(); });
    _player->GetPlayerModel().Coins().Subscribe(Showing(), [this](int /*coins*/) { ShowOffer(); });
}

void BuyHeartsPopupController::Hide() {
    BasePopupController::Hide();
    if (const auto model = std::exchange(_model, {})) {
        engine::Invoke(model->CloseCallback);
    }
}

void BuyHeartsPopupController::OnClickCloseButtonCallback() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    Close();
}

void BuyHeartsPopupController::OnClickBuyHeartButtonCallback() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    if (RedeemOwedHeart()) {
        return;
    }
    const auto onCharged = [this](const balance::ResponseUserBalanceDto& balances) {
        _player->SetCoinsValue(balances.balancecoin());
        RequestHeart();
    };
    SetBusy(true);
    _client->UpdateBalance(Life(), core::TypeCurrency::COIN_CURRENCY, core::TypeBalance::REDUCE,
                           _balanceSettings->GetPriceHeart(), onCharged, [this] { SetBusy(false); });
}

void BuyHeartsPopupController::OnClickWatchAdsButtonCallback() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    if (RedeemOwedHeart()) {
        return;
    }
    PlayRewardedVideo(Services(), Life(), [this, model = _model] {
        engine::Invoke(model->AdWatched);
        RequestHeart();
    });
}

void BuyHeartsPopupController::RequestHeart() {
    const auto onFailure = [this, key = OwedHeartsKey()] {
        _preferences->SetInt(key, _preferences->GetInt(key) + 1);
        SetBusy(false);
    };
    SetBusy(true);
    _client->UpdateBalance(
        Life(), core::TypeCurrency::HEART_CURRENCY, core::TypeBalance::PER_LEVEL, 1,
        // The gateway takes a callback that throws for a failure, which would owe this heart again.
        [this](const auto& balances) { engine::Guarded([&] { AddedHeartCallback(balances); }); }, onFailure);
}

void BuyHeartsPopupController::AddedHeartCallback(const balance::ResponseUserBalanceDto& balances) {
    SetBusy(false);
    Signals().Fire(core::HeartFlyAnimationSignal{.startPosition = _view->GetBuyHeartButtonPosition(), .count = 1});
    _player->SetHeartValue(balances.balanceheart());
    _player->SetCoinsValue(balances.balancecoin());
    if (const auto model = _model) {
        model->NotifyOfReceivingHearts();
        Close();
    }
}

bool BuyHeartsPopupController::RedeemOwedHeart() {
    const int owed = OwedHearts();
    if (owed <= 0) {
        return false;
    }
    _preferences->SetInt(OwedHeartsKey(), owed - 1);
    RequestHeart();
    return true;
}

std::string BuyHeartsPopupController::OwedHeartsKey() const {
    return fmt::format("HeartsOwed.{}", _player->GetUserId());
}

// A call that is never answered must not lock the offer for the rest of the run.
void BuyHeartsPopupController::SetBusy(bool busy) {
    _isBusy = busy;
    _patience.Renew();
    if (busy) {
        engine::After(_patience, core::WaitingCover::kPatience, [this] { SetBusy(false); });
    }
    ShowOffer();
}

void BuyHeartsPopupController::ShowOffer() {
    const int price = _balanceSettings->GetPriceHeart();
    _view->ShowOffer({.priceCoins = price,
                      .isAffordable = _player->GetCoinsValue() >= price,
                      .isPaidFor = OwedHearts() > 0,
                      .isBusy = _isBusy});
}

}  // namespace meta
