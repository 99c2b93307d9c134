#pragma once

#include "engine/input/PointerArea.h"
#include "engine/scene/Component.h"

namespace engine {

// A source of taps that accepts one in half a second and drops the rest.
class ClickInvoke : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    const Event<>& OnClick() const { return _onClick; }

    // Counts a press as a tap, for whoever wants to react before the release.
    void OnPointerDown(const PointerEvent& /*event*/) { Click(); }

protected:
    void Awake() override;
    void OnEnable() override { _isAllowedClicked = true; }
    void OnDisable() override { _isAllowedClicked = false; }
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void Click();

    PointerArea* _area = new PointerArea(this);
    bool _isAllowedClicked = false;
    Event<> _onClick;
};

}  // namespace engine
