#pragma once

#include "engine/scene/Node.h"
#include "engine/time/Clock.h"

namespace engine {

// Throws small tweened pictures from anywhere within its rectangle: a burst whenever it is shown, and a steady
// stream for as long as it is. Lengths are in canvas units and times in seconds.
class Particles : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList sources MEMBER _sources REQUIRED)
    Q_PROPERTY(QColor color MEMBER _color)
    Q_PROPERTY(int burst MEMBER _burst)
    // Particles a second.
    Q_PROPERTY(double rate MEMBER _rate)
    Q_PROPERTY(double size MEMBER _size)
    Q_PROPERTY(double lifeSpan MEMBER _lifeSpan)
    Q_PROPERTY(double speed MEMBER _speed)
    // In degrees, counter-clockwise from the right; the spread is the whole fan.
    Q_PROPERTY(double direction MEMBER _direction)
    Q_PROPERTY(double spread MEMBER _spread)
    Q_PROPERTY(double gravity MEMBER _gravity)
    // The fastest turning, in degrees a second.
    Q_PROPERTY(double spin MEMBER _spin)

public:
    using Node::Node;

    void Emit(int count);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Restart();
    Task<> Play(LifetimeRef life);
    void Throw();

    QStringList _sources;
    QColor _color = Qt::white;
    int _burst = 0;
    double _rate = 0;
    double _size = 40;
    double _lifeSpan = 0.8;
    double _speed = 200;
    double _direction = 90;
    double _spread = 360;
    double _gravity = 0;
    double _spin = 180;
    Lifetime _shown{Life()};
};

}  // namespace engine
