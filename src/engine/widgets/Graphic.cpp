/*
 * Turns what a widget paints into a scene graph texture. A change of look, size or visibility
 * leads to Repaint, which schedules an update and asks FrameRasteriser for the image ahead of
 * time; in the synchronisation updatePaintNode takes that image and puts it in a node. Costly
 * widgets can go through PictureCache to share images.
 */
#include "engine/widgets/Graphic.h"

#include <QPainter>
#include <QSGImageNode>

#include "engine/scene/Stage.h"
#include "engine/widgets/PictureCache.h"

namespace engine {

Graphic::Graphic(QQuickItem* parent) : Node(parent) {
    setFlag(ItemHasContents);
    connect(this, &Graphic::lookChanged, this, &Graphic::Repaint);
}

Graphic::~Graphic() {
    // FrameRasteriser keeps plain pointers to the wanted widgets, so a dying one must leave the
    // set.
    FrameRasteriser::Forget(*this);
}

void Graphic::SetColor(Color color) {
    if (std::exchange(_color, color) != color) {
        Q_EMIT lookChanged();
    }
}

void Graphic::Repaint() {
    if (isVisible()) {
        update();
        FrameRasteriser::Want(*this);
    }
}

namespace {

// Paints the rectangle of the item's coordinates into an image of this many pixels.
QImage RenderRect(QSize size, QRectF rect, const std::function<void(QPainter&)>& paint) {
    return PaintImage(size, [&](QPainter& painter) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Maps the rectangle onto the whole image: one of 100 by 50 from (-10, -5) in 200 by 100
        // pixels is doubled, and its corner lands on (0, 0).
        painter.scale(size.width() / rect.width(), size.height() / rect.height());
        painter.translate(-rect.topLeft());
        painter.setPen(Qt::NoPen);
        paint(painter);
    });
}

}  // namespace

QImage Graphic::Render() const {
    return RenderRect(PixelSize(), PaintedRect(), [this](QPainter& painter) { Paint(painter); });
}

QImage Graphic::RenderShared(const QByteArray& look) const {
    // The qualified call avoids the virtual one, which an override that calls RenderShared, as
    // Label's does, would turn into endless recursion.
    return PictureCache::Current().Painted(look, [this] { return Graphic::Render(); });
}

void Graphic::PaintAhead(const QByteArray& look, std::function<void(QPainter&)> paint) const {
    // Size and rectangle are copied now, so that the painting need not ask the widget for them
    // later.
    PictureCache::Current().PaintAhead(look, [size = PixelSize(), rect = PaintedRect(), paint = std::move(paint)] {
        return RenderRect(size, rect, paint);
    });
}

QSize Graphic::PixelSize() const {
    return (PaintedRect().size() * Stage::Current().PixelScale() * _resolution).toSize();
}

void Graphic::geometryChange(const QRectF& now, const QRectF& before) {
    Node::geometryChange(now, before);
    if (now.size() != before.size()) {
        Repaint();
    }
}

void Graphic::itemChange(ItemChange change, const ItemChangeData& data) {
    Node::itemChange(change, data);
    if (change == ItemVisibleHasChanged) {
        // Also when it is hidden: that gives its texture back.
        update();
        Repaint();
    }
}

QSGNode* Graphic::updatePaintNode(QSGNode* previous, UpdatePaintNodeData* /*data*/) {
    const QImage image = isVisible() ? FrameRasteriser::Take(*this) : QImage();
    if (image.isNull()) {
        // There is no new image, but the old texture is to stay: only its place is brought up to
        // date.
        if (previous && isVisible() && KeepsTexture()) {
            static_cast<QSGImageNode*>(previous)->setRect(PaintedRect());
            return previous;
        }
        delete previous;
        return nullptr;
    }
    auto* node = previous ? static_cast<QSGImageNode*>(previous) : window()->createImageNode();
    // As owner, the node frees its old texture when it is given a new one.
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(PaintedRect());
    OnTextureMade();
    return node;
}

}  // namespace engine
