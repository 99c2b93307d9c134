#pragma once

#include "engine/Engine.h"

namespace play {

// What every cell needs to play a booster's effect: the effects, where they come from and what they fly over.
class BoosterEffectsData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Node* lightBulbBtnPoint MEMBER LightBulbBtnPoint REQUIRED)
    Q_PROPERTY(engine::Node* targetBtnPoint MEMBER TargetBtnPoint REQUIRED)
    Q_PROPERTY(engine::Node* crosswordZeroPoint MEMBER CrosswordZeroPoint REQUIRED)
    Q_PROPERTY(engine::Node* globalParentTransform MEMBER GlobalParentTransform REQUIRED)
    Q_PROPERTY(QQmlComponent* lightBulbAnimation MEMBER LightBulbAnimation REQUIRED)
    Q_PROPERTY(QQmlComponent* targetAnimation MEMBER TargetAnimation REQUIRED)
    Q_PROPERTY(QQmlComponent* wandAnimation MEMBER WandAnimation REQUIRED)

public:
    engine::Node* LightBulbBtnPoint = nullptr;
    engine::Node* TargetBtnPoint = nullptr;
    engine::Node* CrosswordZeroPoint = nullptr;
    engine::Node* GlobalParentTransform = nullptr;
    QQmlComponent* LightBulbAnimation = nullptr;
    QQmlComponent* TargetAnimation = nullptr;
    QQmlComponent* WandAnimation = nullptr;
};

}  // namespace play
