#pragma once

#include <optional>

#include "core/popups/WaitingCover.h"
#include "core/services/PurchaserManager.h"
#include "engine/Engine.h"

namespace meta {

// Sells the packs whose cards lie below it, one at a time, and keeps the waiting popup up until the balances show the
// purchase. The booking itself is the purchase manager's, and goes on when the shop has closed.
class PackShop : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Open(const engine::LifetimeRef& showing);
    // Whether a purchase has come through while this shop was open, in this run.
    bool HasSold() const { return _hasSold; }
    // The player has pressed the back key over the waiting popup.
    const engine::Event<>& OnLeftWaiting() const { return _onLeftWaiting; }

protected:
    void Awake() override;
    // Each card's button buys its pack.
    virtual void BindCards(const engine::LifetimeRef& showing);
    // Plays the click and starts the purchase, unless one is under way.
    void Buy(const std::string& productId);

private:
    void OnSuccessPurchase(const core::PurchaseData& purchase);
    void FailedPurchase();
    // The packs take no tap for a moment after a purchase sheet has gone.
    void KeepQuiet();
    void Wait(core::Waiting waiting);
    void StopWaiting();
    void Report(const std::string& event, const std::string& productId) const;

    engine::Injected<core::PurchaserManager> _purchaserManager{this};
    engine::Injected<core::WaitingCover> _waitingCover{this};
    engine::LifetimeRef _showing;
    core::Waiting _waiting;
    engine::Lifetime _backKey{Life()};
    engine::Lifetime _quiet{Life()};
    bool _isQuiet = false;
    engine::Event<> _onLeftWaiting;
    // The purchase whose booking is waited for.
    std::optional<std::string> _awaitedToken;
    bool is_purchasing = false;
    bool _hasSold = false;
};

}  // namespace meta
