/*
 * Opens the store for one showing and takes the player out of it again, by way of the close
 * button, the back key or the waiting popup.
 */
#include "meta/popups/store/InAppsPopupController.h"

#include "core/popups/models/StoreModels.h"

namespace meta {

void InAppsPopupView::Init(engine::Action onClose) {
    _shop->OnLeftWaiting().Subscribe(Showing(), onClose);
    _closeButton->OnClick(Showing(), std::move(onClose));
    _shelves->SetOffset(0);
    _shop->Open(Showing());
}

void InAppsPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    ModelAs<core::InAppsPopupModel>(baseModel);
    _isOpen = true;
    HideBanner();
    _view->Init([this] { OnCloseCallback(); });
}

void InAppsPopupController::Hide() {
    // The exchange lets the offer through once per Init, so a second Hide cannot repeat it.
    if (std::exchange(_isOpen, false) && !_view->Shop().HasSold()) {
        OfferFreeCoins();
    }
    ShopPopupController::Hide();
}

void InAppsPopupController::OnCloseCallback() {
    Close();
    RestoreBanner();
}

}  // namespace meta
