/*
 * Binds the close button before the base class shows the popup, and plays the click sound whenever
 * the player closes it.
 */
#include "meta/popups/cash_out/PayoutPopupController.h"

namespace meta {

void PayoutPopupController::Show() {
    _closeButton->OnClick(Showing(), [this] { CloseCallback(); });
    BasePopupController::Show();
}

void PayoutPopupController::CloseCallback() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    Close();
}

}  // namespace meta
