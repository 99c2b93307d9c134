#pragma once

#include "engine/Engine.h"

namespace play {

// Moves a window endlessly over a tiled picture. Its QML lays the tiles out by that window.
class ImageScroller : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    // What is seen of the picture, in tiles. Its width follows the screen's.
    Q_PROPERTY(QRectF uvRect MEMBER _uvRect NOTIFY uvRectChanged)
    // In hundredths of a tile each second.
    Q_PROPERTY(double speed MEMBER _speed)
    Q_PROPERTY(QPointF directionScroll MEMBER _directionScroll)
    // How far the window goes before it begins again.
    Q_PROPERTY(double resetValue MEMBER _resetValue)

public:
    QRectF UvRect() const { return _uvRect; }

Q_SIGNALS:
    void uvRectChanged();

protected:
    void OnEnable() override;

private:
    void Scroll(engine::Seconds elapsed);

    QRectF _uvRect{0, 0, 1, 1};
    double _speed = 3;
    QPointF _directionScroll{1, 0};
    double _resetValue = 1;
};

}  // namespace play
