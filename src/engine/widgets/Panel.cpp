#include "engine/widgets/Panel.h"

#include <QPainter>
#include <QPainterPath>

namespace engine {
namespace {

constexpr QRgb kShadeColor = 0x1B1446;
constexpr double kLipShade = 0.26;
constexpr double kFullGloss = 0.4;
constexpr int kShadowLayers = 8;
constexpr double kShadowLayerAlpha = 0.035;
// The shadow falls downwards by this part of its reach.
constexpr double kShadowDrop = 0.4;

// The rectangle grown on all sides, with corners that stay concentric.
QPainterPath Rounded(const QRectF& rect, double radius, double grown = 0) {
    const double corner = std::max(0.0, std::min({radius, rect.width() / 2, rect.height() / 2}) + grown);
    QPainterPath path;
    path.addRoundedRect(rect.adjusted(-grown, -grown, grown, grown), corner, corner);
    return path;
}

Color Towards(const Color& color, const Color& other, double amount) {
    return WithAlpha(Lerp(color, other, amount), color.alphaF());
}

}  // namespace

QRectF Panel::PaintedRect() const {
    return boundingRect().adjusted(-_shadow, -_shadow, _shadow, _shadow * (1 + kShadowDrop));
}

void Panel::Paint(QPainter& painter) const {
    PaintShadow(painter);

    // Each layer replaces the one below, so that a translucent plate is evenly translucent.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const Color color = GetColor();
    const QRectF face = boundingRect().adjusted(0, 0, 0, -_lip);
    if (_lip > 0) {
        const Color edge = _borderWidth > 0 ? _borderColor : color;
        painter.fillPath(Rounded(boundingRect(), _radius), Towards(edge, kShadeColor, kLipShade));
    }
    if (_borderWidth > 0) {
        painter.fillPath(Rounded(face, _radius), _borderColor);
    }
    QLinearGradient gloss(face.topLeft(), face.bottomLeft());
    gloss.setStops({{0, Towards(color, Qt::white, _gloss * kFullGloss)}, {1, color}});
    painter.fillPath(Rounded(face, _radius, -_borderWidth), _gloss > 0 ? QBrush(gloss) : QBrush(color));
}

QImage Panel::Render() const {
    return RenderShared(LookOf(_radius, _borderWidth, _borderColor, _lip, _gloss, _shadow));
}

void Panel::PaintShadow(QPainter& painter) const {
    // A layer is too faint for its edge to show, and smoothing it would cost more than the whole plate.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF cast = boundingRect().translated(0, _shadow * kShadowDrop);
    for (int layer = 0; _shadow > 0 && layer < kShadowLayers; ++layer) {
        painter.fillPath(Rounded(cast, _radius, _shadow * layer / kShadowLayers),
                         WithAlpha(kShadeColor, kShadowLayerAlpha));
    }
    painter.setRenderHint(QPainter::Antialiasing);
}

}  // namespace engine
