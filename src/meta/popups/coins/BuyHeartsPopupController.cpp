/*
 * Offers one heart for coins or for a watched video, and keeps both buttons in step with the
 * purchase. A press that starts a purchase or a video calls SetBusy(true), which starts a Patience
 * and redraws the offer; the purchase answers through OnHeartAdded or OnStopped, and both lead to
 * SetBusy(false). The price, the coins and the owed heart are read afresh at each ShowOffer, so
 * the view keeps no copy that could grow stale.
 */
#include "meta/popups/coins/BuyHeartsPopupController.h"

#include "core/services/RewardedVideo.h"
#include "core/signals/Signals.h"

namespace meta {

void BuyHeartsPopupView::Init(engine::Action onClose, engine::Action onWatchAds, engine::Action onBuyHeart) {
    _closeButton->OnClick(Showing(), std::move(onClose));
    _watchAdsButton->OnClick(Showing(), std::move(onWatchAds));
    _buyHeartButton->OnClick(Showing(), std::move(onBuyHeart));
}

void BuyHeartsPopupView::ShowOffer(const Offer& offer) {
    _buyHeartButton->SetText(offer.isPaidFor ? "PAID" : std::to_string(offer.priceCoins));
    // With a price of 100 and 40 coins the button is off, unless the heart is already paid for;
    // while a call runs it is off in either case.
    _buyHeartButton->SetInteractable(!offer.isBusy && (offer.isAffordable || offer.isPaidFor));
    _watchAdsButton->SetInteractable(!offer.isBusy);
}

void BuyHeartsPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    _model = ModelAs<core::BuyHeartsPopupModel>(baseModel);
    _view->Init([this] { OnClickCloseButtonCallback(); }, [this] { OnClickWatchAdsButtonCallback(); },
                [this] { OnClickBuyHeartButtonCallback(); });
    _player->GetPlayerModel().Coins().Subscribe(Showing(), [this](int /*coins*/) { ShowOffer(); });
    _hearts->OnHeartAdded().Subscribe(Showing(), [this] { AddedHeartCallback(); });
    _hearts->OnStopped().Subscribe(Showing(), [this] { SetBusy(false); });
}

void BuyHeartsPopupController::Hide() {
    // The exchange empties _model before the callback runs, so the callback is invoked once per
    // showing even if Hide comes again from inside it.
    if (const auto model = std::exchange(_model, {})) {
        engine::Invoke(model->CloseCallback);
    }
    BasePopupController::Hide();
}

void BuyHeartsPopupController::OnClickCloseButtonCallback() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    Close();
}

void BuyHeartsPopupController::OnClickBuyHeartButtonCallback() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    SetBusy(true);
    _hearts->Buy(_balanceSettings->GetPriceHeart());
}

void BuyHeartsPopupController::OnClickWatchAdsButtonCallback() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    if (RedeemOwedHeart()) {
        return;
    }
    SetBusy(true);
    // The model is captured by itself because Hide empties _model, and the popup may be hidden by
    // the time the video ends.
    const auto onWatched = [this, model = _model] {
        engine::Invoke(model->AdWatched);
        _hearts->Deliver();
    };
    // The last action frees the buttons when the video brings no reward. After a watched one they
    // stay busy until the delivery is answered.
    core::PlayRewardedVideo(Services(), Life(), onWatched, [this] { SetBusy(false); });
}

void BuyHeartsPopupController::AddedHeartCallback() {
    SetBusy(false);
    // Fired before Close, so the flight starts from the button's place in the open popup.
    Signals().Fire(core::HeartFlyAnimationSignal{.startPosition = _view->GetBuyHeartButtonPosition(), .count = 1});
    // The local copy keeps the model alive through the notification, even if _model is emptied
    // meanwhile.
    if (const auto model = _model) {
        model->NotifyOfReceivingHearts();
        Close();
    }
}

// A heart that is owed needs no video either.
bool BuyHeartsPopupController::RedeemOwedHeart() {
    if (!_hearts->IsOwed()) {
        return false;
    }
    SetBusy(true);
    _hearts->Buy(_balanceSettings->GetPriceHeart());
    return true;
}

void BuyHeartsPopupController::SetBusy(bool busy) {
    // The old wait ends before a new one begins, so at most one is running. If the new one runs
    // out without an answer, its callback redraws the offer.
    _call.End();
    if (busy) {
        _call = core::Patience(Life(), [this] { ShowOffer(); });
    }
    ShowOffer();
}

void BuyHeartsPopupController::ShowOffer() {
    const int price = _balanceSettings->GetPriceHeart();
    _view->ShowOffer({.priceCoins = price,
                      .isAffordable = _player->GetCoinsValue() >= price,
                      .isPaidFor = _hearts->IsOwed() && _call.IsOver(),
                      .isBusy = !_call.IsOver()});
}

}  // namespace meta
