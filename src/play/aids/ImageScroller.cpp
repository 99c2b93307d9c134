#include "play/aids/ImageScroller.h"

#include "engine/scene/Stage.h"

namespace play {
namespace {

constexpr double kTilesPerSpeedUnit = 0.01;
// The share of a tile that a screen shows which has one pixel for each canvas unit.
constexpr double kReferenceShare = 0.5;

}  // namespace

void ImageScroller::OnEnable() {
    _uvRect.setWidth(kReferenceShare * engine::Stage::Current().PixelScale());
    Q_EMIT uvRectChanged();
    engine::EveryFrame(WhileEnabled(), [this](engine::Seconds elapsed) { Scroll(elapsed); });
}

void ImageScroller::Scroll(engine::Seconds elapsed) {
    const auto wrapped = [this](double offset) { return std::abs(offset) >= _resetValue ? 0 : offset; };
    const QPointF position = _uvRect.topLeft() + _directionScroll * _speed * kTilesPerSpeedUnit * elapsed.count();
    _uvRect.moveTo(wrapped(position.x()), wrapped(position.y()));
    Q_EMIT uvRectChanged();
}

}  // namespace play
