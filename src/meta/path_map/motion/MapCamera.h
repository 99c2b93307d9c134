#pragma once

#include "meta/path_map/motion/MapDrag.h"

namespace meta {

// The height nearest to the wanted one from which a camera sees nothing beyond the bounds. If they are too close
// together for that, the lower one wins.
double HeightWithinBounds(double height, double lowerBound, double upperBound, double orthographicSize);

// The window onto the path map, which the player drags up and down. Its positions are in map units: world units
// from the map's origin.
class MapCamera : public meta::MapDrag {
    Q_OBJECT
    QML_ELEMENT
    // What it looks at: a point in its centre that holds the map.
    Q_PROPERTY(engine::Node* world MEMBER _world REQUIRED)
    // These lie in the map.
    Q_PROPERTY(engine::Node* lowerBound MEMBER LowerBound REQUIRED)
    Q_PROPERTY(engine::Node* upperBound MEMBER UpperBound REQUIRED)
    Q_PROPERTY(engine::Node* locationReference MEMBER locationReference)

public:
    engine::Vec2 Position() const { return _position; }
    // The position or the size of the view has changed.
    const engine::Event<>& ViewChanged() const { return _viewChanged; }

    // Half the height of what it sees.
    double OrthographicSize() const;
    void SetOrthographicSize(double size);

    void SetPosition(engine::Vec2 position) { LookAt(ApplyBounds(position)); }
    // Heeds the bounds only if every position is to be validated.
    void Place(engine::Vec2 position);
    engine::Vec2 ApplyBounds(engine::Vec2 position) const;
    void MoveCamera(engine::Vec2 prevPosition, engine::Vec2 curPosition);
    void ShowLocation(int locationIndex);

    engine::Node* LowerBound = nullptr;
    engine::Node* UpperBound = nullptr;

protected:
    void OnTouched() override { _drift.End(); }
    void OnDragged(engine::Vec2 prevPosition, engine::Vec2 curPosition) override {
        MoveCamera(prevPosition, curPosition);
    }
    void OnReleased() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void LookAt(engine::Vec2 position);
    void Drift();

    engine::Node* _world = nullptr;
    engine::Node* locationReference = nullptr;
    engine::Vec2 _position;
    engine::Event<> _viewChanged;
    engine::Lifetime _drift{Life()};
};

// Points the camera at the map's character, or at a crossword field.
class PlaceCameraInCenter : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::MapCamera* cameraMover MEMBER CameraMover REQUIRED)
    Q_PROPERTY(engine::Node* map01Image MEMBER Map01Image)
    Q_PROPERTY(double levelFieldVerticalOffset MEMBER LevelFieldVerticalOffset)
    Q_PROPERTY(double edgeMargin MEMBER EdgeMargin)
    Q_PROPERTY(double fieldCameraScaleMultiplier MEMBER FieldCameraScaleMultiplier)

public:
    // Only for a character above the map's picture.
    void PlaceCamerInMetaMapCenter(engine::Vec2 characterPosition) const;
    void PlaceCameraInLevelFieldCenter(int fieldSizeX, int fieldSizeY) const;
    void TestLevelPlacing() const;

private:
    MapCamera* CameraMover = nullptr;
    engine::Node* Map01Image = nullptr;
    double LevelFieldVerticalOffset = 1.2;
    double EdgeMargin = 1.5;
    double FieldCameraScaleMultiplier = 1;
};

}  // namespace meta
