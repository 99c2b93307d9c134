/*
 * Starts afresh on completion and at each change of visibility, renewing the lifetime that every
 * flight is tied to. Play then emits the burst and, while the rate is positive, one particle per
 * interval. A single tween per particle works out position, turn, scale and alpha from its age
 * alone.
 */
#include "engine/widgets/Particles.h"

#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Picture.h"

namespace engine {
namespace {

// No particle is slower or smaller than this part of the given speed and size.
constexpr double kLeastShare = 0.5;
// The parts of its life in which a particle grows, and fades.
constexpr double kGrowing = 0.15;
constexpr double kFading = 0.35;

double Either(double extent) {
    return Random::Range(-extent, extent);
}

}  // namespace

void Particles::Emit(int count) {
    for (int i = 0; i < count && IsActive() && !_sources.isEmpty(); ++i) {
        Throw();
    }
}

void Particles::componentComplete() {
    Node::componentComplete();
    Restart();
}

void Particles::itemChange(ItemChange change, const ItemChangeData& data) {
    Node::itemChange(change, data);
    // Changes before completion are skipped, as the properties may not be set yet;
    // componentComplete makes the first start.
    if (change == ItemVisibleHasChanged && isComponentComplete()) {
        Restart();
    }
}

void Particles::Restart() {
    _shown.Renew();
    if (IsActive()) {
        Play(_shown);
    }
}

Task<> Particles::Play(LifetimeRef /*life*/) {
    // Children are not added while Qt is still walking them to change their visibility.
    co_await Delay(Seconds::zero());
    Emit(_burst);
    // A rate of 0 never reaches the division; a rate of 4 waits 0.25 seconds between particles.
    while (_rate > 0) {
        Emit(1);
        co_await Delay(Seconds(1 / _rate));
    }
}

void Particles::Throw() {
    auto* particle = new Picture(this);
    particle->SetSource(Random::Pick(_sources).toStdString());
    particle->SetColor(_color);
    particle->SetSize({_size, _size});
    particle->SetScale(0);

    // Direction 90 with spread 60 gives angles from 60 to 120 degrees.
    const double angle = Radians(_direction + Either(_spread / 2));
    const Vec2 origin{Either(width() / 2), Either(height() / 2)};
    const Vec2 velocity = Vec2{std::cos(angle), std::sin(angle)} * _speed * Random::Range(kLeastShare, 1.0);
    const double scale = Random::Range(kLeastShare, 1.0);
    const double spin = Either(_spin);

    const auto fly = [=, this](double age) {
        const double time = age * _lifeSpan;
        particle->SetLocalPosition(origin + velocity * time - Vec2{0, _gravity * time * time / 2});
        particle->SetRotation(spin * time);
        particle->SetScale(scale * std::min(1.0, age / kGrowing));
        // Full until age 0.65, then down to 0 at age 1: a life of 0.8 seconds starts fading at
        // 0.52.
        particle->SetAlpha(std::min(1.0, (1 - age) / kFading));
    };
    const auto flight = std::make_shared<Lifetime>(LifetimeRef(_shown));
    LifetimeRef(*flight).OnEnd([particle] { particle->deleteLater(); }).Keep();
    // The callback's share of the flight keeps it alive after this method returns; ending it
    // deletes the picture.
    Tween::Value(*flight, 0, 1, Seconds(_lifeSpan), fly).Eased(Ease::Linear).OnComplete([flight] { flight->End(); });
}

}  // namespace engine
