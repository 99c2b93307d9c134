#pragma once

#include <functional>
#include <optional>

#include "core/player/PlayerController.h"
#include "engine/base/Container.h"
#include "play/boosters/BoosterPurchase.h"

namespace play {

enum class BoosterKind { LightBulb, Target, Wand };
enum class BoosterPayment { Stock, Coins };

// One of the three boosters, as something to pay for. It refers only to what lasts for the run, so a copy can see a
// payment through after the screen has gone.
class Booster {
public:
    Booster(BoosterKind kind, const engine::Container& services);

    int Price() const { return _price; }
    const engine::Observable<int>& Stock() const;
    // The stock goes before the coins, each less what is already being paid from it. Nothing if neither will do.
    std::optional<BoosterPayment> WayToPay() const;

    // Pays for the cells, which are saved before show opens them; show runs while the level lives, after onPaid.
    void Buy(BoosterPayment payment, const BoosterBoard& board, const std::vector<core::LetterPositionData>& cells,
             engine::LifetimeRef level, BoosterPurchase::Show show, engine::Action onPaid = {}) const;
    // Tells the push campaigns, with the stock as it is now.
    void ReportUsage() const;

private:
    struct Traits;

    static const Traits& TraitsOf(BoosterKind kind);

    const Traits& _traits;
    core::PlayerController& _player;
    BoosterPurchase& _purchase;
    platform::Push& _push;
    int _price;
};

}  // namespace play
