#pragma once

#include "core/popups/BasePopupController.h"
#include "core/services/RewardedVideo.h"
#include "core/settings/BalanceSettings.h"

namespace meta {

// The buttons that both offers of coins have.
class FreeMoneyPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(engine::Button* watchVideoButton MEMBER _watchVideoButton REQUIRED)
    Q_PROPERTY(engine::Button* offersButton MEMBER _offersButton REQUIRED)

public:
    void Init(int videoReward, engine::Action onWatchVideo, engine::Action onOffers);
    engine::Vec2 WatchVideoPosition() const { return _watchVideoButton->WorldPosition(); }

protected:
    // Every choice closes the popup.
    void BindChoice(engine::Button& button, engine::Action choice);

private:
    engine::Button* _closeButton = nullptr;
    engine::Button* _watchVideoButton = nullptr;
    engine::Button* _offersButton = nullptr;
};

class ErnMoreCoinsView : public meta::FreeMoneyPopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* goToBank MEMBER _goToBank REQUIRED)

public:
    void BindStore(engine::Action onStore) { BindChoice(*_goToBank, std::move(onStore)); }

private:
    engine::Button* _goToBank = nullptr;
};

// A popup that offers coins for a rewarded video or at the offerwall.
class CoinOfferController : public core::BasePopupController {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void Offer(FreeMoneyPopupView& view, core::AdCount count);
    void OnBackKey() override { Close(); }

private:
    void WatchAds(engine::Vec2 flightStart, core::AdCount count);
    void OpenOfferwall() const;

    engine::Injected<core::BalanceSettings> _balanceSettings{this};
};

// Sees off a player who leaves the store or the bank.
class FreeMoneyPoupController : public meta::CoinOfferController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::FreeMoneyPopupView* view MEMBER _view REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> /*baseModel*/) override { Offer(*_view, core::AdCount::AfterPay); }

private:
    FreeMoneyPopupView* _view = nullptr;
};

// Comes when the coins do not cover a booster, and also leads to the store.
class ErnMoreCoinsController : public meta::CoinOfferController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::ErnMoreCoinsView* view MEMBER _view REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;

private:
    void GoToBank();

    ErnMoreCoinsView* _view = nullptr;
};

}  // namespace meta
