#include "meta/popups/coins/CoinOfferController.h"

#include "core/player/VideoCredits.h"
#include "core/popups/models/StoreModels.h"
#include "core/services/OfferwallManager.h"
#include "core/services/RewardedVideo.h"
#include "core/signals/Signals.h"

namespace meta {

void FreeMoneyPopupView::Init(int videoReward, engine::Action onWatchVideo, engine::Action onOffers) {
    _watchVideoButton->SetText(fmt::format("VIDEO +{}", videoReward));
    BindChoice(*_closeButton, {});
    BindChoice(*_watchVideoButton, std::move(onWatchVideo));
    BindChoice(*_offersButton, std::move(onOffers));
}

void FreeMoneyPopupView::BindChoice(engine::Button& button, engine::Action choice) {
    button.OnClick(Showing(), [this, choice = std::move(choice)] {
        engine::Invoke(choice);
        ClosePopup();
    });
}

void CoinOfferController::Offer(FreeMoneyPopupView& view, core::AdCount count) {
    view.Init(
        _balanceSettings->GetWatchVideoReward(), [this, &view, count] { WatchAds(view.WatchVideoPosition(), count); },
        [this] { OpenOfferwall(); });
}

// The popup is gone long before the video ends, so the reward hangs on its life and not on this showing. Nothing
// waits on a dropped video: the popup has closed with the choice and opens afresh.
void CoinOfferController::WatchAds(engine::Vec2 flightStart, core::AdCount count) {
    const auto onWatched = [this, flightStart] {
        const int reward = _balanceSettings->GetWatchVideoReward();
        Services().Resolve<core::VideoCredits>().Credit(core::TypeCurrency::COIN_CURRENCY, reward);
        Signals().Fire(core::CoinsFlyAnimationSignal{flightStart, reward});
    };
    core::PlayRewardedVideo(Services(), Life(), onWatched, {}, count);
}

void CoinOfferController::OpenOfferwall() const {
    Services().Resolve<core::OfferwallManager>().ShowOfferwall();
}

void ErnMoreCoinsController::Init(std::shared_ptr<core::BasePopupModel> /*baseModel*/) {
    Offer(*_view, core::AdCount::BeforePay);
    _view->BindStore([this] { GoToBank(); });
}

void ErnMoreCoinsController::GoToBank() {
    _popupManager->ShowPopup(core::PopupNames::IN_APPS_POUP, std::make_shared<core::InAppsPopupModel>());
}

}  // namespace meta
