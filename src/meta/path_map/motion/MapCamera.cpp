/*
 * Moves the view over the path map by shifting and scaling the world node beneath a fixed window.
 * Drags go through SetPosition, which always applies the bounds, while Place, used by the drift,
 * resizing and outside callers, applies them on request. Both end in LookAt, which stores the
 * position and raises ViewChanged. A release starts a drift that the next touch ends.
 */
#include "meta/path_map/motion/MapCamera.h"

#include "meta/path_map/motion/MapUnits.h"

namespace meta {

using engine::Vec2;

namespace {

// The share of its speed that a drift would lose in a second at its present rate.
constexpr double kDriftDamping = 10;
// A last move of this many points carries the camera one map unit in a step.
constexpr double kDriftPointsPerUnit = 30;
constexpr double kSlowestDrift = 0.05;
constexpr int kTestFieldSize = 10;

}  // namespace

double HeightWithinBounds(double height, double lowerBound, double upperBound, double orthographicSize) {
    // With bounds 0 and 100 and a half height of 5, 98 becomes 95 and 2 becomes 5. With bounds 0
    // and 6 the result is 5, as the lower limit is applied last.
    return std::max(lowerBound + orthographicSize, std::min(height, upperBound - orthographicSize));
}

double MapCamera::OrthographicSize() const {
    return height() / 2 / kCanvasUnitsPerWorldUnit / _world->Scale();
}

void MapCamera::SetOrthographicSize(double size) {
    // The visible size shrinks as the scale grows: going from 5 to 10 halves the scale. The size
    // must not be zero. The world's offset depends on the scale, so the position is placed anew.
    _world->SetScale(_world->Scale() * OrthographicSize() / size);
    Place(_position);
}

void MapCamera::Place(Vec2 position) {
    LookAt(IsEveryFrameBoundsValidateEnabled ? ApplyBounds(position) : position);
}

Vec2 MapCamera::ApplyBounds(Vec2 position) const {
    return {0, HeightWithinBounds(position.y, MapPositionOf(*LowerBound).y, MapPositionOf(*UpperBound).y,
                                  OrthographicSize())};
}

void MapCamera::MoveCamera(Vec2 prevPosition, Vec2 curPosition) {
    SetPosition(_position + (prevPosition - curPosition) / _world->Scale());
}

void MapCamera::ShowLocation(int locationIndex) {
    if (locationReference) {
        const double locationHeight = locationReference->height() / kCanvasUnitsPerWorldUnit;
        SetPosition(MapPositionOf(*locationReference) + Vec2{0, locationIndex * locationHeight});
    }
}

void MapCamera::OnReleased() {
    engine::EveryStep(_drift.Renew(), [this] { Drift(); });
}

void MapCamera::geometryChange(const QRectF& now, const QRectF& before) {
    MapDrag::geometryChange(now, before);
    // Geometry can change while the component is still being created, before its nodes are set.
    if (isComponentComplete()) {
        Place(_position);
    }
}

void MapCamera::LookAt(Vec2 position) {
    _position = position;
    // The world moves the opposite way, in scaled units: looking at height 4 at scale 2 puts it at
    // -8.
    SetMapPosition(*_world, -position * _world->Scale());
    _viewChanged.Raise();
}

void MapCamera::Drift() {
    deltaV -= deltaV * engine::Clock::kStep.count() * kDriftDamping;
    if (!IsScrollEnabled || std::abs(deltaV.y) < kSlowestDrift) {
        _drift.End();
        return;
    }
    Place(_position + Vec2{0, deltaV.y / kDriftPointsPerUnit});
}

void PlaceCameraInCenter::PlaceCamerInMetaMapCenter(Vec2 characterPosition) const {
    if (Map01Image && characterPosition.y > MapPositionOf(*Map01Image).y) {
        CameraMover->Place({0, std::max(0.0, characterPosition.y)});
    }
}

void PlaceCameraInCenter::PlaceCameraInLevelFieldCenter(int fieldSizeX, int fieldSizeY) const {
    // By default a 10 by 10 field gives a span of 13 and a half height of 6.5. For a field wider
    // than tall the span has to fit the view's width, hence the division by the aspect.
    const double span = 2 * EdgeMargin + FieldCameraScaleMultiplier * std::max(fieldSizeX, fieldSizeY);
    const double aspect = fieldSizeX > fieldSizeY ? CameraMover->width() / CameraMover->height() : 1;
    if (span > 0) {
        CameraMover->SetOrthographicSize(span / aspect / 2);
    }
    CameraMover->Place({0, LevelFieldVerticalOffset});
}

void PlaceCameraInCenter::TestLevelPlacing() const {
    PlaceCameraInLevelFieldCenter(kTestFieldSize, kTestFieldSize);
}

}  // namespace meta
