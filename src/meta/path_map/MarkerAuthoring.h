#pragma once

#include <QPointF>

#include "meta/path_map/LevelsMap.h"

// Notes that a designer leaves in a scene when laying out markers by hand. They do nothing in the game.
namespace meta {

class LevelNumbering : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::LevelsMap* map MEMBER _map)
    Q_PROPERTY(QList<QObject*> valueSetters MEMBER _valueSetters)
    Q_PROPERTY(int startNumber MEMBER _startNumber)

    LevelsMap* _map = nullptr;
    QList<QObject*> _valueSetters;
    int _startNumber = 1;
};

class LevelSpawner : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* markerPrefab MEMBER _markerPrefab)
    Q_PROPERTY(double startHeight MEMBER _startHeight)
    Q_PROPERTY(double step MEMBER _step)
    Q_PROPERTY(int firstNumber MEMBER _firstNumber)
    Q_PROPERTY(int lastNumber MEMBER _lastNumber)
    Q_PROPERTY(QPointF spawnPosition MEMBER _spawnPosition)

    QQmlComponent* _markerPrefab = nullptr;
    double _startHeight = 200;
    double _step = 0;
    int _firstNumber = 101;
    int _lastNumber = 200;
    QPointF _spawnPosition;
};

}  // namespace meta
