/*
 * Carries the life of a flying item from TakeOff to Land, and the effects at both ends of the
 * flight. Launch passes Catch as the landing action, so each landing reaches the sender.
 */
#include "hud/flights/RewardFlight.h"

#include "engine/scene/Stage.h"

namespace hud {
namespace {

// Within the overlay, so over every popup, but under an advertisement or a purchase sheet.
constexpr double kFlightDepth = -1;
constexpr engine::Seconds kFlashTime = 0.9s;
constexpr engine::Seconds kBounceTime = 0.16s;
constexpr double kBounceAmount = 0.4;
constexpr int kSparksPerItem = 3;

}  // namespace

void FlyingItem::TakeOff(engine::Vec2 start, engine::Vec2 destination, engine::Action onLanded) {
    _destination = destination;
    _onLanded = std::move(onLanded);
    SetParent(engine::Stage::Current().OverlayLayer());
    setZ(kFlightDepth);
    SetWorldPosition(start);
}

void FlyingItem::Land() {
    // The action is a member of the item, so it runs before the item is destroyed.
    engine::Invoke(_onLanded);
    Destroy();
}

void RewardFlight::Flash() {
    if (_flash) {
        auto& flash = Instantiate<FlyingItem>(_flash, *this);
        flash.TakeOff(StartPosition(), StartPosition());
        // A flash goes nowhere and never lands, so this timer removes it.
        engine::After(flash.Life(), kFlashTime, [&flash] { flash.Destroy(); });
    }
}

void RewardFlight::Catch() {
    // Items that land during a bounce do not restart it, but they still give sparks.
    if (_catcher && !_bounce.IsPlaying()) {
        _bounce = Animate(*_catcher).Punch(kBounceAmount, kBounceTime, 1);
    }
    if (_sparks) {
        _sparks->Emit(kSparksPerItem);
    }
}

}  // namespace hud
