#pragma once

#include "core/audio/MusicManager.h"
#include "hud/flights/RewardFlight.h"

namespace hud {

// One coin of a stream: it follows an S-shaped path, and shrinks and fades as it arrives.
class FlyCoinAnimation : public hud::FlyingItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Node* image MEMBER _image REQUIRED)
    // How far the image may swing off the path, so that a stream is not a string of beads.
    Q_PROPERTY(double scatter MEMBER _scatter)

public:
    void Initial(engine::Vec2 startPosition, engine::Seconds duration = 1s);

private:
    void Scatter(engine::Seconds duration);

    engine::Node* _image = nullptr;
    double _scatter = 0;
};

// A stream of coins, with their sound.
class FlyCoinsAnimationController : public hud::RewardFlight {
    Q_OBJECT
    QML_ELEMENT
    // In seconds: between two coins, and of one coin's flight.
    Q_PROPERTY(double delay MEMBER _delay REQUIRED)
    Q_PROPERTY(double duration MEMBER _duration REQUIRED)
    Q_PROPERTY(int countCoinInAnimation MEMBER _countCoinInAnimation REQUIRED)

public:
    // Returns how long the stream lasts. The coins leave from the start point, whatever position is given.
    engine::Seconds AnimationStart(engine::Vec2 startPositionWordCoord, int multiplier);

private:
    engine::Task<> SpawnCoins(int count);

    engine::Injected<core::MusicManager> _musicManager{this};
    double _delay = 0;
    double _duration = 0;
    int _countCoinInAnimation = 0;
};

}  // namespace hud
