#include "meta/popups/coins/BuyHeartsPopupController.h"

#include <algorithm>

#include "core/Money.h"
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
    const auto onFailure = [this, coins = _player->GetCoinsValue()] {
        AskIfBooked([this, coins](const Balances& balances) {
            if (balances.balancecoin() < coins) {
                BuyHeartCallback(balances);
            }
        });
    };
    SetBusy(true);
    _client->UpdateBalance(
        Life(), core::TypeCurrency::COIN_CURRENCY, core::TypeBalance::REDUCE, _balanceSettings->GetPriceHeart(),
        [this](const Balances& balances) { BuyHeartCallback(balances); }, onFailure);
}

void BuyHeartsPopupController::BuyHeartCallback(const Balances& balances) {
    _player->SetCoinsValue(balances.balancecoin());
    RequestHeart();
}

void BuyHeartsPopupController::OnClickWatchAdsButtonCallback() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    if (RedeemOwedHeart()) {
        return;
    }
    SetBusy(true);
    const auto onWatched = [this, model = _model] {
        engine::Invoke(model->AdWatched);
        RequestHeart();
    };
    core::PlayRewardedVideo(Services(), Life(), onWatched, [this] { SetBusy(false); });
}

// The heart is owed from the moment it is paid for until its credit is answered, so that neither a restart nor a
// press after the credit has gone unanswered for long can cost a second payment: such a press asks for it again.
void BuyHeartsPopupController::RequestHeart() {
    const std::string key = OwedHeartsKey();
    ChangeOwedHearts(key, 1);
    const auto onFailure = [this, key, hearts = _player->GetHeartValue()] {
        AskIfBooked([this, key, hearts](const Balances& balances) {
            if (balances.balanceheart() > hearts && _preferences->GetInt(key) > 0) {
                ChangeOwedHearts(key, -1);
                AddedHeartCallback(balances);
            }
        });
    };
    const auto onCredited = [this, key](const Balances& balances) {
        ChangeOwedHearts(key, -1);
        // The gateway takes a callback that throws for a failure, which would owe this heart again.
        engine::Guarded([&] { AddedHeartCallback(balances); });
    };
    SetBusy(true);
    _client->UpdateBalance(Life(), core::TypeCurrency::HEART_CURRENCY, core::TypeBalance::PER_LEVEL, 1, onCredited,
                           onFailure);
}

void BuyHeartsPopupController::AddedHeartCallback(const Balances& balances) {
    SetBusy(false);
    Signals().Fire(core::HeartFlyAnimationSignal{.startPosition = _view->GetBuyHeartButtonPosition(), .count = 1});
    _player->SetHeartValue(balances.balanceheart());
    _player->SetCoinsValue(balances.balancecoin());
    if (const auto model = _model) {
        model->NotifyOfReceivingHearts();
        Close();
    }
}

// A call that has failed may have lost only its answer, and then the balances show it.
void BuyHeartsPopupController::AskIfBooked(std::function<void(const Balances&)> judge) {
    const auto onBalances = [this, judge = std::move(judge)](const Balances& balances) {
        SetBusy(false);
        judge(balances);
    };
    _client->GetBalance(Life(), onBalances, [this] { SetBusy(false); });
}

bool BuyHeartsPopupController::RedeemOwedHeart() {
    if (OwedHearts() <= 0) {
        return false;
    }
    ChangeOwedHearts(OwedHeartsKey(), -1);
    RequestHeart();
    return true;
}

void BuyHeartsPopupController::ChangeOwedHearts(const std::string& key, int change) {
    // A credit that was asked for again may still be answered late, and then more hearts come than are owed.
    _preferences->SetInt(key, std::max(0, core::SaturatingAdd(_preferences->GetInt(key), change)));
    _preferences->Save();
}

std::string BuyHeartsPopupController::OwedHeartsKey() const {
    return fmt::format("HeartsOwed.{}", _player->GetUserId());
}

void BuyHeartsPopupController::SetBusy(bool busy) {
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
                      .isPaidFor = OwedHearts() > 0 && _call.IsOver(),
                      .isBusy = !_call.IsOver()});
}

}  // namespace meta
