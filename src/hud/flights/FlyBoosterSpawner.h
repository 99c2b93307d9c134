#pragma once

#include "core/signals/Signals.h"
#include "hud/flights/RewardFlight.h"

namespace hud {

// The picture of one booster.
class BoosterVisualData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Booster typeBooster MEMBER TypeBooster REQUIRED)
    Q_PROPERTY(QString spriteBooster MEMBER SpriteBooster REQUIRED)

public:
    // The boosters' currencies, for QML to name.
    enum Booster {
        LightBulb = static_cast<int>(core::TypeCurrency::BOOSTER_LIGHT_BULB),
        Target = static_cast<int>(core::TypeCurrency::BOOSTER_TARGET),
        Wand = static_cast<int>(core::TypeCurrency::BOOSTER_WAND),
    };
    Q_ENUM(Booster)

    Booster TypeBooster = LightBulb;
    QString SpriteBooster;
};

// One booster that was won: it pops up and jumps onto its button, at the same speed however far that is.
class FlyBooster : public hud::FlyingItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* image MEMBER _image REQUIRED)
    Q_PROPERTY(QQmlListProperty<hud::BoosterVisualData> visualData READ VisualData)
    Q_PROPERTY(double durationShow MEMBER _durationShow REQUIRED)
    // In canvas units a second.
    Q_PROPERTY(double speedFly MEMBER _speedFly REQUIRED)
    Q_PROPERTY(QEasingCurve hideCurve MEMBER _hideCurve)

public:
    void Initialize(core::TypeCurrency typeBooster);

private:
    QQmlListProperty<BoosterVisualData> VisualData() { return {this, &_visualData}; }
    void Presetting(core::TypeCurrency typeBooster);
    void Jump();

    engine::Picture* _image = nullptr;
    QList<BoosterVisualData*> _visualData;
    double _durationShow = 0;
    double _speedFly = 1;
    QEasingCurve _hideCurve;
};

// Flies the boosters of one kind to their button, one after another.
class FlyBoosterSpawner : public hud::RewardFlight {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(hud::BoosterVisualData::Booster typeBooster MEMBER _typeBooster REQUIRED)
    Q_PROPERTY(double delaySpawn MEMBER _delaySpawn)

public:
    void PlayAnimation(const core::BoosterFlySignal& signal);

protected:
    void OnEnable() override;

private:
    engine::Task<> SpawnIcons(core::TypeCurrency type);

    BoosterVisualData::Booster _typeBooster = BoosterVisualData::LightBulb;
    double _delaySpawn = 0.5;
    int _count = 0;
};

}  // namespace hud
