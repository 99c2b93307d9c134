#pragma once

#include <functional>
#include <optional>

#include "core/player/PlayerController.h"
#include "engine/base/Container.h"

namespace play {

enum class BoosterKind { LightBulb, Target, Wand };
enum class BoosterPayment { Stock, Coins };

// One of the three boosters, as something to pay for. It refers only to what lasts for the run, so a copy can see a
// payment through after the screen has gone.
class Booster {
public:
    // Carries the booster out. False if there is nothing left for it to open.
    using Use = std::function<bool()>;

    Booster(BoosterKind kind, const engine::Container& services);

    int Price() const { return _price; }
    const engine::Observable<int>& Stock() const;
    // The stock goes before the coins. Nothing if neither will do.
    std::optional<BoosterPayment> WayToPay() const;

    // Uses the booster when the backend has taken the payment. If it is of no use by then, the payment is given back.
    void Pay(BoosterPayment payment, Use use) const;
    // Tells the push campaigns, with the stock as it is now.
    void ReportUsage() const;

private:
    struct Traits;

    static const Traits& TraitsOf(BoosterKind kind);
    void Refund(core::TypeCurrency currency, int amount) const;

    const Traits& _traits;
    core::PlayerController& _player;
    core::Client& _client;
    platform::Push& _push;
    int _price;
};

}  // namespace play
