/*
 * Passes the steps that the store and the bank share on to the ad and popup managers.
 */
#include "meta/popups/store/ShopPopupController.h"

#include "core/popups/models/StoreModels.h"
#include "core/services/AdMediationManager.h"
#include "core/services/AdsManager.h"

namespace meta {

void ShopPopupController::HideBanner() const {
    Services().Resolve<core::AdMediationManager>().HideBanner();
}

// Goes through the ads manager, unlike hiding, because showing depends on whether a banner is
// allowed.
void ShopPopupController::RestoreBanner() const {
    Services().Resolve<core::AdsManager>().ShowBannerIfAllowed();
}

void ShopPopupController::OfferFreeCoins() const {
    _popupManager->ShowPopup(core::PopupNames::FREE_COINS_POPUP, std::make_shared<core::FreeMoneyPopupModel>());
}

}  // namespace meta
