#include "engine/scene/Stage.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/time/Dispatcher.h"
#include "engine/widgets/Graphic.h"

namespace engine {
namespace {

constexpr QRgb kLetterboxColor = 0x1B1C3A;

}  // namespace

Stage::Stage(QQuickWindow& window)
    : _window(window),
      _canvas(std::make_unique<QQuickItem>()),
      _sceneLayer(new Node(_canvas.get())),
      _popupLayer(new Node(_canvas.get())),
      _overlayLayer(new Node(_canvas.get())) {
    _window.setColor(kLetterboxColor);
    _canvas->setParentItem(_window.contentItem());
    _canvas->setTransformOrigin(QQuickItem::TopLeft);
    _canvas->setClip(true);
    QObject::connect(&_window, &QWindow::widthChanged, _canvas.get(), [this] { Fit(); });
    QObject::connect(&_window, &QWindow::heightChanged, _canvas.get(), [this] { Fit(); });
    QObject::connect(&_window, &QWindow::screenChanged, _canvas.get(), [this] { Fit(); });
    Fit();
}

Stage::~Stage() = default;

void Stage::SetBottomInset(double height) {
    _bottomInset = height;
    Fit();
}

Vec2 Stage::WindowToWorld(QPointF point) const {
    const QPointF offset = _canvas->mapFromScene(point) - _canvas->boundingRect().center();
    return Vec2{offset.x(), -offset.y()} / Node::kCanvasUnitsPerWorldUnit;
}

QPointF Stage::WorldToWindow(Vec2 point) const {
    const Vec2 offset = point * Node::kCanvasUnitsPerWorldUnit;
    return _canvas->mapToScene(_canvas->boundingRect().center() + QPointF(offset.x, -offset.y));
}

void Stage::Clear() {
    for (Node* layer : {_sceneLayer, _popupLayer, _overlayLayer}) {
        // Each goes before its layer, so that no binding finds itself without a parent.
        for (Node* node : layer->findChildren<Node*>(Qt::FindDirectChildrenOnly)) {
            node->Destroy();
        }
        layer->Destroy();
    }
}

void Stage::ReleaseLeftovers() {
    if (_releaseAfterFrame) {
        return;
    }
    // The frame that is being drawn may still hold what was taken down: the release waits for the one after it. Frames
    // are swapped on the render thread, and the release must be asked for on this one.
    _releaseAfterFrame = QObject::connect(
        &_window, &QQuickWindow::frameSwapped, _canvas.get(),
        [this, frames = 2]() mutable {
            if (--frames > 0) {
                _window.update();
                return;
            }
            QObject::disconnect(std::exchange(_releaseAfterFrame, {}));
            _window.releaseResources();
#ifdef __GLIBC__
            // It walks every heap, which takes milliseconds that a frame cannot spare.
            Dispatcher::Current().RunInBackground([] { malloc_trim(0); });
#endif
        },
        Qt::QueuedConnection);
    _window.update();
}

void Stage::Fit() {
    const QSizeF window = QSizeF(_window.size()).expandedTo({1, 1});
    const double height = std::clamp(kWidth * window.height() / window.width(), kHeight, kTallestHeight);
    const double scale = std::min(window.width() / kWidth, window.height() / height);

    _canvas->setSize({kWidth, height});
    _canvas->setScale(scale);
    _canvas->setPosition(QPointF(window.width() - kWidth * scale, window.height() - height * scale).toPoint() / 2);
    _sceneLayer->setSize({kWidth, height - _bottomInset});
    _popupLayer->setSize(_sceneLayer->size());
    _overlayLayer->setSize(_canvas->size());

    const double pixelScale = scale * _window.effectiveDevicePixelRatio();
    if (std::exchange(_pixelScale, pixelScale) != pixelScale) {
        std::ranges::for_each(FindAll<Graphic>(*_canvas), &Graphic::Repaint);
    }
}

}  // namespace engine
