#pragma once

#include "core/map/MapDataHolder.h"
#include "core/player/VideoCredits.h"
#include "hud/flights/FlyCoinsAnimationController.h"
#include "meta/popups/gift/LevelGiftDraw.h"
#include "meta/popups/win/WinCelebration.h"
#include "meta/popups/win/WinPopupExits.h"
#include "platform/Push.h"

namespace meta {

// Follows a completed level: it offers the rewards, draws the gift and leads on.
class WinLevelPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::WinLevelPopupView* view MEMBER _view REQUIRED)
    Q_PROPERTY(meta::WinCelebration* celebration MEMBER _celebration REQUIRED)
    Q_PROPERTY(meta::WinPopupExits* exits MEMBER _exits REQUIRED)
    Q_PROPERTY(meta::LevelGiftDraw* giftDraw MEMBER _giftDraw REQUIRED)
    Q_PROPERTY(meta::CoinsPanelWinPopup* coinsPanel MEMBER _coinsPanel REQUIRED)
    Q_PROPERTY(hud::FlyCoinsAnimationController* coinFlight MEMBER _coinFlight REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    void Show() override;
    void Hide() override;
    void OnBackKey() override {
        if (_view->AreWaysOnOpen()) {
            _view->OnClickCloseToMapButton();
        }
    }

private:
    void SetProgressData();
    void SetHandlers();
    void SetClaimHandlers();
    void ClearClaimHandlers();
    void ReportCompletion();
    void LogLevels(std::string_view prefix) const;
    engine::Task<> Celebrate(engine::LifetimeRef showing);
    void DrawGiftIfDue();

    void OnClickClaimRewardCallback();
    void OnClickDoubleRewardCallback();
    void OnClickErnMoreGp();
    void OnPurchaseBooked();
    // Returns how long the coins fly.
    engine::Seconds ClaimReward(int multiplierReward);
    engine::Seconds FlyToCounter(int coins, int multiplier);
    void ActivateNextBtnAfterReward(engine::Seconds delay);

    engine::Task<> OnClickNextLevelButton();
    void OnBuyHeart() { OnClickNextLevelButton(); }
    void OnClickCloseToMapButton();

    engine::Injected<core::PlayerController> _playerController{this};
    engine::Injected<core::VideoCredits> _videoCredits{this};
    engine::Injected<core::AdMediationManager> _adMediationManager{this};
    engine::Injected<core::AdsManager> _adsManager{this};
    engine::Injected<core::MapDataHolder> _mapDataHolder{this};
    engine::Injected<core::MusicManager> _musicManager{this};
    engine::Injected<platform::Push> _push{this};
    WinLevelPopupView* _view = nullptr;
    WinCelebration* _celebration = nullptr;
    WinPopupExits* _exits = nullptr;
    LevelGiftDraw* _giftDraw = nullptr;
    CoinsPanelWinPopup* _coinsPanel = nullptr;
    hud::FlyCoinsAnimationController* _coinFlight = nullptr;

    std::shared_ptr<core::WinLevelPopupModel> _model;
    bool _isShowScratchCard = false;
    // Until the reward is claimed or the player turns to the map.
    engine::Lifetime _offer{Life()};
    // Until the player goes on to the next level or to the map: a gift drawn for this win opens only meanwhile.
    engine::Lifetime _stay{Life()};
};

}  // namespace meta
