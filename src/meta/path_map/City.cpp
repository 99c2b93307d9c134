/*
 * Builds a block of the road from the shared path. Init makes the markers, sets up the flag where
 * a city begins and draws the road; ShowTrail reuses the start level that Init stored, so it must
 * come later.
 */
#include "meta/path_map/City.h"

#include "meta/path_map/motion/MapUnits.h"

namespace meta {

using engine::Vec2;

void City::Init(int startLevel, const Path& path) {
    _startLevel = startLevel;
    const int lastLevel = static_cast<int>(path.Waypoints.size());
    flagController->SetActive(false);
    // The path may end inside a block: with 12 waypoints, the block that starts at 11 gets two
    // markers.
    for (int level = startLevel; level < startLevel + kMarkersCount && level <= lastLevel; ++level) {
        const Vec2 place = path.GetClampedPosition(level - 1) - MapPositionOf(*this);
        auto& setter = Instantiate<LevelValueSetter>(_mapLevelPrefab, *this);
        setter.Init(level);
        SetMapPosition(setter.GetWaypoint(), place);
        mapLevels.push_back(&setter.Marker());

        if (const auto* city = _flagSettings->GetCityDataFromLevel(level); city && city->StartLevel == level) {
            PlaceFlag(*city, place);
        }
    }
    for (engine::Polyline* line : engine::FindAll<engine::Polyline>(*_road)) {
        line->SetPoints(RoadUpTo(lastLevel, path));
    }
}

void City::ShowTrail(int reachedLevel, const Path& path) const {
    _trail->SetPoints(RoadUpTo(reachedLevel, path));
}

void City::PlaceFlag(const core::CityData& city, Vec2 firstMarker) const {
    flagController->SetActive(true);
    flagController->Init(city.TypeCity, &city);
    // The flag is moved towards the middle and past it if the distance allows: a marker at x = 2
    // and a distance of 3 put it at -1.
    SetMapPosition(*flagController, firstMarker - Vec2{std::copysign(_flagDistance, firstMarker.x), 0});
}

std::vector<Vec2> City::RoadUpTo(int level, const Path& path) const {
    std::vector<Vec2> road;
    // Each curve leads to the next level, so a block from 6 with level 8 takes those from 6 and 7.
    // Level 6 or lower gives an empty road, and 11 or higher stops at the next block's first
    // marker.
    for (int from = _startLevel; from < std::min(level, _startLevel + kMarkersCount); ++from) {
        for (const Vec2 point : path.CurveFrom(from - 1, true).Outline()) {
            road.push_back((point - MapPositionOf(*this)) * kCanvasUnitsPerWorldUnit);
        }
    }
    return road;
}

}  // namespace meta
