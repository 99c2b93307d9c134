#pragma once

#include "engine/Engine.h"

namespace meta {

// Makes a disc of pixels transparent, as far as it lies in the picture. Tells whether any of them still showed.
bool EraseDisc(engine::Pixels& pixels, int centreX, int centreY, int radius);

// The foil of a scratch card, which a finger rubs away. It is whole again each time that it is shown.
class ScratchCardEffect : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::PixelPicture* scratch MEMBER _scratch REQUIRED)
    Q_PROPERTY(engine::PointerArea* area MEMBER _area REQUIRED)
    // The radius, in the picture's pixels.
    Q_PROPERTY(int brushSize MEMBER _brushSize)
    // The least time between two updates of the picture, in seconds.
    Q_PROPERTY(double textureUpdateSpeed MEMBER _textureUpdateSpeed)

public:
    // Before each dab of the brush, also for those that fill the gap behind a fast finger.
    const engine::Event<engine::PointerEvent>& Painting() const { return _painting; }
    // After a move of the finger that took some foil off.
    const engine::Event<engine::PointerEvent>& Flaked() const { return _flaked; }

protected:
    void OnEnable() override;

private:
    void Stroke(engine::Vec2 from, engine::Vec2 to);
    bool Paint(engine::Vec2 position);
    engine::Vec2 ToPixel(engine::Vec2 world) const;
    void ScheduleUpload();

    static constexpr int kUsualBrushSize = 24;
    static constexpr double kUsualUpdateSpeed = 0.1;

    engine::PixelPicture* _scratch = nullptr;
    engine::PointerArea* _area = nullptr;
    int _brushSize = kUsualBrushSize;
    double _textureUpdateSpeed = kUsualUpdateSpeed;

    engine::Pixels _pixels;
    engine::Vec2 _finger;
    bool _textureNeedsUpdate = false;
    engine::Seconds _nextTextureUpdate{};
    engine::Event<engine::PointerEvent> _painting;
    engine::Event<engine::PointerEvent> _flaked;
};

}  // namespace meta
