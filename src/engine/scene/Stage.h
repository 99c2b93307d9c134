#pragma once

#include <QQuickWindow>

#include "engine/base/Ambient.h"
#include "engine/scene/Node.h"

namespace engine {

// Fits the canvas into the window. The canvas is always 1080 units wide and grows taller with the phone; its three
// layers lie over each other: the scene, the popups, and what outside services show.
class Stage : public Ambient<Stage> {
public:
    static constexpr double kWidth = 1080;
    static constexpr double kHeight = 1920;
    static constexpr double kTallestHeight = 2520;

    explicit Stage(QQuickWindow& window);
    ~Stage();

    QQuickWindow& Window() const { return _window; }
    Node& SceneLayer() const { return *_sceneLayer; }
    Node& PopupLayer() const { return *_popupLayer; }
    Node& OverlayLayer() const { return *_overlayLayer; }

    // Takes a strip at the bottom away from the scene and the popups, so that a banner covers no control.
    void SetBottomInset(double height);

    // The part of the canvas that no notch or system bar covers, as fractions of it from the lower left.
    static QRectF SafeArea() { return {0, 0, 1, 1}; }

    // Device pixels for each canvas unit: what pictures and text are rasterised for.
    double PixelScale() const { return _pixelScale; }

    Vec2 WindowToWorld(QPointF point) const;
    QPointF WorldToWindow(Vec2 point) const;

    // Ends the lifetime of everything on the stage.
    void Clear();

    // For when a scene or a level has been taken down. Once the next frame is drawn without it, the renderer lets go of
    // the buffers and pipelines that it keeps for the busiest frame it has drawn, and the heap gives back the pages
    // that the deleted objects have left free. Asking again before then changes nothing.
    void ReleaseLeftovers();

private:
    void Fit();

    QQuickWindow& _window;
    std::unique_ptr<QQuickItem> _canvas;
    Node* _sceneLayer;
    Node* _popupLayer;
    Node* _overlayLayer;
    double _bottomInset = 0;
    double _pixelScale = 1;
    QMetaObject::Connection _releaseAfterFrame;
};

}  // namespace engine
