#pragma once

#include "core/popups/BasePopupController.h"

namespace meta {

// What the store and the bank share: they fill the screen in the banner's place, and see the player off with free
// coins.
class ShopPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void HideBanner() const;
    // Unless the player has no ads, or none are allowed now.
    void RestoreBanner() const;
    void OfferFreeCoins() const;
};

}  // namespace meta
