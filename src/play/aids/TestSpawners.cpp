/*
 * Connects the test scene's buttons to flights. Some are launched directly from a template, while
 * others are only announced by a signal or through AnnounceFlight, for listeners to carry out.
 * Start makes the connections, and the public methods can also be called without a tap.
 */
#include "play/aids/TestSpawners.h"

#include "core/signals/Signals.h"
#include "hud/flights/FlyAnimationInvoker.h"
#include "hud/flights/FlyCoinsAnimationController.h"
#include "hud/flights/FlyGpAnimationController.h"
#include "play/aids/FlyCoin.h"

namespace play {

void TestSpawnBonusWord::Start() {
    _button->OnClick(Life(), [this] { Spawn(); });
}

void TestSpawnBonusWord::Spawn() {
    // The word blinks when the flight calls back, not when it is launched.
    Launch<hud::FlyBonusWord>().Init(_text.toStdString(), [this] { deb(); }, Qt::green);
}

void TestSpawnBonusWord::deb() {
    Blink(engine::Seconds(_durationBlinkStart), engine::Seconds(_durationBlinkEnd));
    engine::Log::Info("Bonus Word");
}

void FlightAnnouncer::Start() {
    // Announce is virtual, so the derived class decides what the tap sets off.
    _button->OnClick(Life(), [this] { Announce(); });
}

void RealMoneyAninationTester::AnimationStart() const {
    Signals().Fire(core::RealMoneyFlySignal{});
}

void SpawnFlyItemsTest::StartAnimation() const {
    // The type arrives from QML as a plain number. EMPTY throws before anything is announced.
    const auto type = static_cast<core::TypeCurrency>(_type);
    if (type == core::TypeCurrency::EMPTY) {
        throw std::out_of_range(fmt::format("[SpawnFlyItemsTest] _type is out of range: {}", _type));
    }
    hud::AnnounceFlight(Signals(), type, {}, _count);
}

void TestCoinsSpawner::Start() {
    _coinButton->OnClick(Life(), [this] { Spawn(); });
    _gpButton->OnClick(Life(), [this] { SpawnFlyGP(); });
    _animationCoinButton->OnClick(Life(), [this] { SpawnAnimationCoin(); });
}

void TestCoinsSpawner::Spawn() {
    engine::Log::Info("Spawn");
    for (int i = 0; i < _count; ++i) {
        const QVector3D kick = hud::FlyGP::RandomDirection();
        // The random kick is added to the spawner's position because InitializeFlyCoins expects a
        // point, from which it takes the direction.
        Launch<FlyCoin>(_coin).InitializeFlyCoins(*_target, WorldPosition() + engine::Vec2{kick.x(), kick.y()});
    }
}

void TestCoinsSpawner::SpawnFlyGP() {
    engine::Log::Info("SpawnTestTwo");
    for (int i = 0; i < _count; ++i) {
        Launch<hud::FlyGP>(_gp).InitializeFlyCoin(hud::FlyGP::RandomDirection());
    }
}

engine::Task<> TestCoinsSpawner::SpawnAnimationCoin() {
    for (int i = 0; i < _count; ++i) {
        Launch<hud::FlyCoinAnimation>(_animationCoin).Initial(WorldPosition());
        // The wait follows each launch, so the first coin leaves at once. With a count of 5 and a
        // delay of 0.1, the last leaves about 0.4 seconds after the first.
        co_await engine::Delay(engine::Seconds(_delay));
    }
}

}  // namespace play
