#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace engine {

// Shows the frame rate, over every scene from the one that places it.
class FPSCounter : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* displayText MEMBER _display_Text REQUIRED)

public:
    using Component::Component;

    // Of the last frame alone.
    int AvgFrameRate() const { return _avgFrameRate; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Label* _display_Text = nullptr;
    int _avgFrameRate = 0;
};

// Tells when its object goes.
class DestroyebleComponent : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    const Event<>& Destroyed() const { return _destroyed; }

protected:
    void OnDestroy() override;

private:
    Event<> _destroyed;
};

// Tells when a frame has been drawn.
class CameraPostEffect : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    const Event<>& OnPostEffect() const { return _onPostEffect; }

protected:
    void Awake() override;

private:
    Event<> _onPostEffect;
};

// These three mark an object and do nothing.
class SpriteAnimation : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
};

class CitySettings : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
};

class CountrySettings : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace engine
