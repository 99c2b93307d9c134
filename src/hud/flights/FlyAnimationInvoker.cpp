/*
 * Translates a currency into the signal that its counter or button listens for, and remembers the
 * last flight so that it can be repeated.
 */
#include "hud/flights/FlyAnimationInvoker.h"

#include "core/signals/Signals.h"

namespace hud {

void AnnounceFlight(const engine::SignalBus& signals, core::TypeCurrency type, engine::Vec2 startPosition, int count) {
    using enum core::TypeCurrency;
    switch (type) {
        case EMPTY:
        case PREMIUM_CURRENCY: return;
        // Cash is announced without a position or count, unlike the others.
        case REAL_CURRENCY: signals.Fire(core::RealMoneyFlySignal{}); return;
        case COIN_CURRENCY: signals.Fire(core::CoinsFlyAnimationSignal{startPosition, count}); return;
        case HEART_CURRENCY: signals.Fire(core::HeartFlyAnimationSignal{startPosition, count}); return;
        case GP_CURRENCY: signals.Fire(core::GpFlyAnimationSignal{startPosition, count}); return;
        case BOOSTER_LIGHT_BULB:
        case BOOSTER_TARGET:
        case BOOSTER_WAND: signals.Fire(core::BoosterFlySignal{startPosition, count, type}); return;
    }
    // Every case returns, so only a value that has no case gets here.
    throw std::out_of_range(fmt::format("[FlyAnimationInvoker] _type is out of range: {}", static_cast<int>(type)));
}

void FlyAnimationInvoker::InvokeAnimation(core::TypeCurrency type, engine::Vec2 startPosition, int count) {
    // Stored first, because StartAnimation reads these fields. Before the first call the type is
    // EMPTY, so a repeat then fires nothing.
    _type = type;
    _startPosition = startPosition;
    _count = count;
    StartAnimation();
}

}  // namespace hud
