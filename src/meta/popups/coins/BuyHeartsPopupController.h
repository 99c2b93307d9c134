#pragma once

#include "core/audio/MusicManager.h"
#include "core/player/HeartPurchase.h"
#include "core/popups/BasePopupController.h"
#include "core/popups/Patience.h"
#include "core/popups/models/StoreModels.h"
#include "core/settings/BalanceSettings.h"

namespace meta {

class BuyHeartsPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(engine::Button* watchAdsButton MEMBER _watchAdsButton REQUIRED)
    Q_PROPERTY(engine::Button* buyHeartButton MEMBER _buyHeartButton REQUIRED)

public:
    struct Offer {
        int priceCoins = 0;
        bool isAffordable = false;
        bool isPaidFor = false;
        bool isBusy = false;
    };

    void Init(engine::Action onClose, engine::Action onWatchAds, engine::Action onBuyHeart);
    void ShowOffer(const Offer& offer);
    engine::Vec2 GetBuyHeartButtonPosition() const { return _buyHeartButton->WorldPosition(); }

private:
    engine::Button* _closeButton = nullptr;
    engine::Button* _watchAdsButton = nullptr;
    engine::Button* _buyHeartButton = nullptr;
};

// One heart, for coins or for a rewarded video. The purchase itself is the run's: a heart that was paid for and could
// not be credited stays owed, also across a restart, and the next press of either button asks for it without payment.
class BuyHeartsPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::BuyHeartsPopupView* view MEMBER _view REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    void Hide() override;
    void OnBackKey() override { OnClickCloseButtonCallback(); }

private:
    void OnClickCloseButtonCallback();
    void OnClickBuyHeartButtonCallback();
    void OnClickWatchAdsButtonCallback();

    void AddedHeartCallback();
    bool RedeemOwedHeart();

    void SetBusy(bool busy);
    void ShowOffer();

    engine::Injected<core::BalanceSettings> _balanceSettings{this};
    engine::Injected<core::MusicManager> _musicManager{this};
    engine::Injected<core::PlayerController> _player{this};
    engine::Injected<core::HeartPurchase> _hearts{this};
    BuyHeartsPopupView* _view = nullptr;
    // Empty while the popup is hidden.
    std::shared_ptr<core::BuyHeartsPopupModel> _model;
    core::Patience _call;
};

}  // namespace meta
