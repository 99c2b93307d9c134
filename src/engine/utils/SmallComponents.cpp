/*
 * Ties small effects to a component's life: a frame rate label refreshed while enabled, an event
 * raised on destruction, and one raised after the window renders.
 */
#include "engine/utils/SmallComponents.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"

namespace engine {

void FPSCounter::Awake() {
    SurviveSceneChanges();
}

void FPSCounter::OnEnable() {
    EveryFrame(WhileEnabled(), [this](Seconds /*elapsed*/) {
        constexpr Seconds kShortestFrame{1e-6};
        // The floor rules out a division by zero; the cast drops the fraction, so 0.016 s shows
        // 62.
        _avgFrameRate = static_cast<int>(Seconds(1) / std::max(Clock::Current().UnscaledFrameTime(), kShortestFrame));
        _display_Text->SetText(fmt::format("{} FPS", _avgFrameRate));
    });
}

void DestroyebleComponent::OnDestroy() {
    _destroyed.Raise();
    _destroyed.Clear();
}

void CameraPostEffect::Awake() {
    // Queued, because frames may be drawn on another thread.
    const auto raise = Life().Guard([this] { Guarded([this] { _onPostEffect.Raise(); }); });
    connect(
        &Stage::Current().Window(), &QQuickWindow::afterRendering, this, [raise] { raise(); }, Qt::QueuedConnection);
}

}  // namespace engine
