/*
 * Sends a stream of coins along a bent path and plays a sound while it lasts. AnimationStart
 * derives the number of coins and the total time, SpawnCoins launches them at even intervals, and
 * each coin lands itself when its fade ends.
 */
#include "hud/flights/FlyCoinsAnimationController.h"

namespace hud {
namespace {

// Negative shares put a bend before the end: from (0, 0) to (100, 100) the first lies at (50,
// 33.4) and the second at (70, 80).
constexpr engine::Vec2 kFirstBend{-0.5, -0.666};
constexpr engine::Vec2 kSecondBend{-0.3, -0.2};
constexpr double kLandingScale = 0.6;
// The last shares of the flight.
constexpr double kShrinking = 0.5;
constexpr double kFading = 0.25;

}  // namespace

void FlyCoinAnimation::Initial(engine::Vec2 startPosition, engine::Seconds duration) {
    const engine::Vec2 end = Destination();
    SetWorldPosition(startPosition);
    Scatter(duration);

    const auto coin = Animate(*this);
    coin.Scale(kLandingScale, duration * kShrinking).Delayed(duration * (1 - kShrinking)).Eased(engine::Ease::Linear);
    coin.Path({BendPoint(startPosition, end, kFirstBend), BendPoint(startPosition, end, kSecondBend), end}, duration)
        .Eased(engine::Ease::InOutSine);
    coin.Fade(0, duration * kFading).Delayed(duration * (1 - kFading)).Eased(engine::Ease::InQuart).OnComplete([this] {
        Land();
    });
}

void FlyCoinAnimation::Scatter(engine::Seconds duration) {
    const engine::Vec2 swing{engine::Random::Range(-_scatter, _scatter), engine::Random::Range(-_scatter, _scatter)};
    // The sine is zero at both ends and one halfway, so the image leaves and arrives exactly on
    // the path. Only the image's local position is changed, which leaves the coin's own position
    // to the path tween.
    engine::Tween::Value(Life(), 0, std::numbers::pi, duration,
                         [this, swing](double angle) { _image->SetLocalPosition(swing * std::sin(angle)); });
}

engine::Seconds FlyCoinsAnimationController::AnimationStart(engine::Vec2 /*startPositionWordCoord*/, int multiplier) {
    const int count = multiplier * _countCoinInAnimation;
    // Ten coins 0.1 seconds apart that fly for 1 second give 2 seconds; the last one leaves at 0.9
    // and lands at 1.9.
    const engine::Seconds length(_duration + _delay * count);
    SpawnCoins(count);
    _musicManager->PlaySound(core::SoundsNames::CongratulationCoins);
    engine::After(Life(), length, [this] { _musicManager->StopSound(); });
    return length;
}

engine::Task<> FlyCoinsAnimationController::SpawnCoins(int count) {
    if (count > 0) {
        Flash();
    }
    for (; count > 0; --count) {
        auto& coin = Launch<FlyCoinAnimation>();
        coin.Initial(coin.WorldPosition(), engine::Seconds(_duration));
        co_await engine::Delay(engine::Seconds(_delay));
    }
}

}  // namespace hud
