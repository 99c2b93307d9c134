#pragma once

#include "engine/widgets/Graphic.h"

namespace engine {

// A rounded plate: the body of cards, cells and buttons.
class Panel : public engine::Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius MEMBER _radius NOTIFY lookChanged)
    Q_PROPERTY(double borderWidth MEMBER _borderWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER _borderColor NOTIFY lookChanged)
    // The height of a darker lower edge, which makes the plate look thick.
    Q_PROPERTY(double lip MEMBER _lip NOTIFY lookChanged)
    // From 0 to 1: how much lighter the top is.
    Q_PROPERTY(double gloss MEMBER _gloss NOTIFY lookChanged)
    // How far a soft shadow reaches.
    Q_PROPERTY(double shadow MEMBER _shadow NOTIFY lookChanged)

public:
    using Graphic::Graphic;

protected:
    QRectF PaintedRect() const override;
    void Paint(QPainter& painter) const override;
    QImage Render() const override;

private:
    void PaintShadow(QPainter& painter) const;

    double _radius = 0;
    double _borderWidth = 0;
    QColor _borderColor = Qt::white;
    double _lip = 0;
    double _gloss = 0;
    double _shadow = 0;
};

}  // namespace engine
