/*
 * Plays a prize's sound and later starts its flight, remembering in between whether there was a
 * sound to stop.
 */
#include "meta/popups/rewards/PrizePopupController.h"

namespace meta {

void HideScratchCards(core::PopupManager& popupManager) {
    popupManager.HidePopup(core::PopupNames::SCRATCH_POPUP);
    popupManager.HidePopup(core::PopupNames::SCRATCH_SILVER_POPUP);
}

void PrizePopupController::Announce(const PrizeData* prize) {
    // Set anew for each prize, so a silent one clears what the last one left.
    _playsSound = prize && prize->soundName;
    if (_playsSound) {
        _musicManager->PlaySound(*prize->soundName);
    }
}

void PrizePopupController::SendFlying(core::TypeCurrency currency, int count) {
    if (_playsSound) {
        _musicManager->StopSound();
    }
    _animationInvoker->InvokeAnimation(currency, {}, count);
}

}  // namespace meta
