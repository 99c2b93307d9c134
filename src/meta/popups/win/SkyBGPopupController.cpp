/*
 * Fades the backdrop in and out, and deactivates it only once the fade out is complete, so that it
 * does not vanish at once.
 */
#include "meta/popups/win/SkyBGPopupController.h"

namespace meta {

void SkyBGPopupController::Show() {
    _rawImage->SetAlpha(0);
    SetActive(true);
    Animate(Transition(), *_rawImage).Fade(1, _durationShow).OnComplete([this] { EndEntrance(); });
}

void SkyBGPopupController::Hide() {
    Animate(Transition(), *_rawImage).Fade(0, _durationHide).OnComplete([this] { SetActive(false); });
}

}  // namespace meta
