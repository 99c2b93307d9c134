/*
 * Leaves the bank from its back button: fires the signal on which BankPanelController closes, may
 * offer free coins, and asks for the banner again.
 */
#include "meta/bank/BankTopPanelController.h"

#include "core/popups/PopupManager.h"
#include "core/popups/models/StoreModels.h"
#include "core/services/AdsManager.h"
#include "core/signals/Signals.h"

namespace meta {

void BankTopPanelController::Init(const engine::LifetimeRef& showing, BankPanelNames modelFirstActivePanel) {
    _modelFirstActivePanel = modelFirstActivePanel;
    _model.backButtonCallback = [this] { OnClickBackButton(); };
    _view->Init(showing, _model);
}

void BankTopPanelController::OnClickBackButton() {
    Signals().Fire(core::ChangeGameScreenSignal{.HideAllControls = false});
    // Judged by the tab the bank was opened on, not the one now shown: opened on DAILY_PANEL and
    // switched to coins, it still skips the popup.
    if (_modelFirstActivePanel != BankPanelNames::DAILY_PANEL) {
        Services().Resolve<core::PopupManager>().ShowPopup(core::PopupNames::FREE_COINS_POPUP,
                                                           std::make_shared<core::FreeMoneyPopupModel>());
    }
    Services().Resolve<core::AdsManager>().ShowBannerIfAllowed();
}

}  // namespace meta
