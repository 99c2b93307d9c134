#pragma once

#include <QDataStream>
#include <QImage>

#include "engine/scene/Node.h"
#include "engine/widgets/FrameRasteriser.h"

class QPainter;

namespace engine {

// A widget that is rasterised at the size at which it is shown, and only again when its look changes.
class Graphic : public engine::Node {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor color READ GetColor WRITE SetColor NOTIFY lookChanged)
    // More than 1 keeps a widget sharp that is scaled up.
    Q_PROPERTY(double resolution MEMBER _resolution NOTIFY lookChanged)

public:
    explicit Graphic(QQuickItem* parent = nullptr);
    ~Graphic() override;

    Color GetColor() const { return _color.isValid() ? _color : DefaultColor(); }
    void SetColor(Color color);

    virtual void Repaint();

Q_SIGNALS:
    void lookChanged();

protected:
    virtual Color DefaultColor() const { return Qt::white; }
    // What Paint may cover, in the item's coordinates.
    virtual QRectF PaintedRect() const { return boundingRect(); }
    virtual void Paint(QPainter& painter) const = 0;
    virtual QImage Render() const;

    // For a widget that is costly to paint: those of one size and colour that agree in these traits share an image.
    template <class... Traits>
    QByteArray LookOf(const Traits&... traits) const {
        QByteArray look = metaObject()->className();
        QDataStream stream(&look, QIODevice::Append);
        ((stream << PixelSize() << PaintedRect() << GetColor()) << ... << traits);
        return look;
    }
    QImage RenderShared(const QByteArray& look) const;
    // Starts the shared image of a look on a helper, from a painting that holds copies of all it reads, so that the
    // frame that shows it need not wait for it.
    void PaintAhead(const QByteArray& look, std::function<void(QPainter&)> paint) const;

    // The size of the painted rectangle on the device.
    QSize PixelSize() const;

    // In the synchronisation, once the widget's texture holds its image.
    virtual void OnTextureMade() {}
    // Whether the texture that the widget shows stays as it is although it has nothing to paint now.
    virtual bool KeepsTexture() const { return false; }

    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class FrameRasteriser;

    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData* data) override;

    Color _color;
    double _resolution = 1;
    // Begun ahead of the synchronisation that shows it.
    std::shared_ptr<FrameRasteriser::Job> _job;
};

}  // namespace engine
