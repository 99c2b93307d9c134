#pragma once

#include "hud/flights/BonusWordAnimationController.h"

// Each starts a flight by hand, from the buttons of the test scene.
namespace play {

// A bonus word's flight without a game.
class TestSpawnBonusWord : public hud::WordFlight {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* button MEMBER _button REQUIRED)
    Q_PROPERTY(QString text MEMBER _text REQUIRED)
    Q_PROPERTY(double durationBlinkStart MEMBER _durationBlinkStart)
    Q_PROPERTY(double durationBlinkEnd MEMBER _durationBlinkEnd)

public:
    void Spawn();

protected:
    void Start() override;

private:
    void deb();

    engine::Button* _button = nullptr;
    QString _text;
    double _durationBlinkStart = 0.15;
    double _durationBlinkEnd = 0.4;
};

// Announces a flight when its button is tapped.
class FlightAnnouncer : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(engine::Button* button MEMBER _button REQUIRED)

protected:
    void Start() override;

private:
    virtual void Announce() const = 0;

    engine::Button* _button = nullptr;
};

// Of cash.
class RealMoneyAninationTester : public play::FlightAnnouncer {
    Q_OBJECT
    QML_ELEMENT

public:
    void AnimationStart() const;

private:
    void Announce() const override { AnimationStart(); }
};

// Of any currency.
class SpawnFlyItemsTest : public play::FlightAnnouncer {
    Q_OBJECT
    QML_ELEMENT
    // The code of a TypeCurrency.
    Q_PROPERTY(int type MEMBER _type REQUIRED)
    Q_PROPERTY(int count MEMBER _count)

public:
    void StartAnimation() const;

private:
    void Announce() const override { StartAnimation(); }

    int _type = 0;
    int _count = 1;
};

// Sends each kind of flying item from its own centre to a target, without a counter or a sound.
class TestCoinsSpawner : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* coinButton MEMBER _coinButton REQUIRED)
    Q_PROPERTY(engine::Button* gpButton MEMBER _gpButton REQUIRED)
    Q_PROPERTY(engine::Button* animationCoinButton MEMBER _animationCoinButton REQUIRED)
    Q_PROPERTY(QQmlComponent* coin MEMBER _coin REQUIRED)
    Q_PROPERTY(QQmlComponent* gp MEMBER _gp REQUIRED)
    Q_PROPERTY(QQmlComponent* animationCoin MEMBER _animationCoin REQUIRED)
    Q_PROPERTY(engine::Node* target MEMBER _target REQUIRED)
    Q_PROPERTY(int count MEMBER _count REQUIRED)
    Q_PROPERTY(double delay MEMBER _delay)

public:
    void Spawn();
    void SpawnFlyGP();
    engine::Task<> SpawnAnimationCoin();

protected:
    void Start() override;

private:
    template <class Item>
    Item& Launch(QQmlComponent* blueprint) {
        auto& item = Instantiate<Item>(blueprint, *_target);
        item.TakeOff(WorldPosition(), _target->WorldPosition());
        return item;
    }

    engine::Button* _coinButton = nullptr;
    engine::Button* _gpButton = nullptr;
    engine::Button* _animationCoinButton = nullptr;
    QQmlComponent* _coin = nullptr;
    QQmlComponent* _gp = nullptr;
    QQmlComponent* _animationCoin = nullptr;
    engine::Node* _target = nullptr;
    int _count = 0;
    double _delay = 0.1;
};

}  // namespace play
