#pragma once

#include "engine/Engine.h"

namespace hud {

// One thing in flight. It is shown above the popups and goes when it has landed, or with whoever sent it.
class FlyingItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // Shows it at the start. Both places are in the world.
    void TakeOff(engine::Vec2 start, engine::Vec2 destination, engine::Action onLanded = {});

protected:
    engine::Vec2 Destination() const { return _destination; }
    void Land();

private:
    engine::Vec2 _destination;
    engine::Action _onLanded;
};

// Sends items from a start point, by default the middle of the screen, to an end point, by default its own centre.
class RewardFlight : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlComponent* item MEMBER _item REQUIRED)
    Q_PROPERTY(engine::Node* startPoint MEMBER _startPoint)
    Q_PROPERTY(engine::Node* endPoint MEMBER _endPoint NOTIFY endPointChanged)
    // What lights up at the start point when a flight begins.
    Q_PROPERTY(QQmlComponent* flash MEMBER _flash)
    // What bounces, and what sparkles, whenever an item lands.
    Q_PROPERTY(engine::Node* catcher MEMBER _catcher)
    Q_PROPERTY(engine::Particles* sparks MEMBER _sparks)

Q_SIGNALS:
    void endPointChanged();

protected:
    // A new item, waiting at the start point.
    template <class Item>
    Item& Launch() {
        auto& item = Instantiate<Item>(_item, *this);
        item.TakeOff(StartPosition(), EndPosition(), [this] { Catch(); });
        return item;
    }

    void Flash();

private:
    engine::Vec2 StartPosition() const { return _startPoint ? _startPoint->WorldPosition() : engine::Vec2{}; }
    engine::Vec2 EndPosition() const { return _endPoint ? _endPoint->WorldPosition() : WorldPosition(); }
    void Catch();

    QQmlComponent* _item = nullptr;
    engine::Node* _startPoint = nullptr;
    engine::Node* _endPoint = nullptr;
    QQmlComponent* _flash = nullptr;
    engine::Node* _catcher = nullptr;
    engine::Particles* _sparks = nullptr;
    engine::Tween _bounce;
};

// A bend of a flight's path: its distance from the end, as shares of the whole way on each axis.
constexpr engine::Vec2 BendPoint(engine::Vec2 start, engine::Vec2 end, engine::Vec2 shares) {
    return {end.x + (end.x - start.x) * shares.x, end.y + (end.y - start.y) * shares.y};
}

}  // namespace hud
