#pragma once

#include "core/signals/Signals.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"

namespace meta {

// The earth button and its close button, either of which opens or closes the list of countries.
class BottomLeftPanelView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* earthButton MEMBER _earthButton REQUIRED)
    Q_PROPERTY(engine::Button* closeEarthMap MEMBER _closeEarthMap REQUIRED)
    // Its flag is up while the list is open, and the looks of both buttons follow it.
    Q_PROPERTY(engine::Animator* animator MEMBER _earthButtonAniamtor REQUIRED)

protected:
    void Start() override;

private:
    void OnClickEarthButton();
    void Callback(const core::MapListCountriesPanelSignal& signal);

    engine::Button* _earthButton = nullptr;
    engine::Button* _closeEarthMap = nullptr;
    engine::Animator* _earthButtonAniamtor = nullptr;
};

}  // namespace meta
