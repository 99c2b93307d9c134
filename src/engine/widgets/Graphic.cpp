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

QImage Graphic::Render() const {
    const QSize size = PixelSize();
    const QRectF rect = PaintedRect();
    return PaintImage(size, [&](QPainter& painter) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(size.width() / rect.width(), size.height() / rect.height());
        painter.translate(-rect.topLeft());
        painter.setPen(Qt::NoPen);
        Paint(painter);
    });
}

QImage Graphic::RenderOnce(const QByteArray& look) const {
    return PictureCache::Current().Painted(look, [this] { return Graphic::Render(); });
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
        if (previous && isVisible() && KeepsTexture()) {
            static_cast<QSGImageNode*>(previous)->setRect(PaintedRect());
            return previous;
        }
        delete previous;
        return nullptr;
    }
    auto* node = previous ? static_cast<QSGImageNode*>(previous) : window()->createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(PaintedRect());
    OnTextureMade();
    return node;
}

}  // namespace engine
