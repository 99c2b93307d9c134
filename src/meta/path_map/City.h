#pragma once

#include "engine/widgets/Polyline.h"
#include "meta/path_map/LevelMapFlagController.h"
#include "meta/path_map/MapLevel.h"
#include "meta/path_map/motion/Path.h"

namespace meta {

// A block of the path map: five markers and the road from them to the next block. A large city takes several
// blocks, the first of which has its flag.
class City : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* mapLevelPrefab MEMBER _mapLevelPrefab REQUIRED)
    Q_PROPERTY(meta::LevelMapFlagController* flagController MEMBER flagController REQUIRED)
    // How far across the road the flag stands from the city's first marker, in map units.
    Q_PROPERTY(double flagDistance MEMBER _flagDistance)
    // Every line in it follows the road.
    Q_PROPERTY(engine::Node* road MEMBER _road REQUIRED)
    // Follows the road as far as the player has come.
    Q_PROPERTY(engine::Polyline* trail MEMBER _trail REQUIRED)

public:
    static constexpr int kMarkersCount = 5;

    // The block must be in its place. Waypoint i of the path belongs to level i + 1.
    void Init(int startLevel, const Path& path);
    void ShowTrail(int reachedLevel, const Path& path) const;

    const std::vector<MapLevel*>& MapLevels() const { return mapLevels; }

private:
    void PlaceFlag(const core::CityData& city, engine::Vec2 firstMarker) const;
    std::vector<engine::Vec2> RoadUpTo(int level, const Path& path) const;

    engine::Injected<core::FlagsOnMapSettings> _flagSettings{this};
    QQmlComponent* _mapLevelPrefab = nullptr;
    LevelMapFlagController* flagController = nullptr;
    double _flagDistance = 0;
    engine::Node* _road = nullptr;
    engine::Polyline* _trail = nullptr;
    int _startLevel = 1;
    std::vector<MapLevel*> mapLevels;
};

}  // namespace meta
