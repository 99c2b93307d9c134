/*
 * Flies booster icons one by one when a signal names this spawner's kind. PlayAnimation filters
 * the signal and stores a capped count, which SpawnIcons then works off with a pause after each
 * launch. From there an icon runs itself: Initialize pops it up, the end of that fade starts Jump,
 * and the end of the jump lands it.
 */
#include "hud/flights/FlyBoosterSpawner.h"

#include "core/CurrencyNames.h"

namespace hud {
namespace {

constexpr double kJumpHeight = 1 / engine::Node::kCanvasUnitsPerWorldUnit;
// More than any prize or pack holds; an absurd count must not keep them flying for ever.
constexpr int kMostIcons = 30;
constexpr double kLandingScale = 0.6;
// The last shares of the jump.
constexpr double kShrinking = 0.3;
constexpr double kFading = 0.2;

core::TypeCurrency CurrencyOf(BoosterVisualData::Booster booster) {
    return static_cast<core::TypeCurrency>(booster);
}

}  // namespace

void FlyBooster::Initialize(core::TypeCurrency typeBooster) {
    Presetting(typeBooster);
    const engine::Seconds duration(_durationShow);
    // Both tweens last equally long and start from the zero alpha and scale that Presetting
    // leaves, so Presetting has to come first.
    Animate(*this).Scale(1, duration).Eased(engine::Ease::OutElastic);
    Animate(*this).Fade(1, duration).Eased(engine::Ease::InExpo).OnComplete([this] { Jump(); });
}

void FlyBooster::Presetting(core::TypeCurrency typeBooster) {
    SetAlpha(0);
    SetScale(0);

    bool isFound = false;
    for (const BoosterVisualData* row : std::as_const(_visualData)) {
        if (CurrencyOf(row->TypeBooster) != typeBooster) {
            continue;
        }
        // The exchange returns the old flag: the first match sets the picture, and a later one is
        // only logged.
        if (std::exchange(isFound, true)) {
            engine::Log::Error("[FlyBooster] Find duplicate");
        } else {
            _image->SetSource(row->SpriteBooster.toStdString());
        }
    }
    if (!isFound) {
        engine::Log::Error("[FlyBooster] Not find correct data for {}", core::NameOf(typeBooster));
    }
}

void FlyBooster::Jump() {
    // The speed is in canvas units, so the world distance is converted first: 600 units at a speed
    // of 300 take 2 seconds.
    const double distance = engine::Distance(WorldPosition(), Destination()) * kCanvasUnitsPerWorldUnit;
    const engine::Seconds duration(distance / _speedFly);

    const auto icon = Animate(*this);
    icon.Jump(Destination(), kJumpHeight, 1, duration).OnComplete([this] { Land(); });
    // Fade and shrink are delayed so that they end with the jump: in a 2 second jump the fade runs
    // from 1.6 and the shrinking from 1.4.
    icon.Fade(0, duration * kFading).Delayed(duration * (1 - kFading)).Eased(_hideCurve.type());
    icon.Scale(kLandingScale, duration * kShrinking).Delayed(duration * (1 - kShrinking)).Eased(_hideCurve.type());
}

void FlyBoosterSpawner::OnEnable() {
    Signals().Subscribe<core::BoosterFlySignal>(WhileEnabled(), [this](const auto& signal) { PlayAnimation(signal); });
}

void FlyBoosterSpawner::PlayAnimation(const core::BoosterFlySignal& signal) {
    if (signal.TypeBooster == CurrencyOf(_typeBooster)) {
        // Only the top is capped: 50 becomes 30, while zero or less passes through and launches
        // nothing.
        _count = std::min(signal.Count, kMostIcons);
        SpawnIcons(signal.TypeBooster);
    }
}

engine::Task<> FlyBoosterSpawner::SpawnIcons(core::TypeCurrency type) {
    while (_count > 0) {
        --_count;
        Flash();
        Launch<FlyBooster>().Initialize(type);
        co_await engine::Delay(engine::Seconds(_delaySpawn));
    }
}

}  // namespace hud
