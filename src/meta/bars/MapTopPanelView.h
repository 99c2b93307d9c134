#pragma once

#include "core/audio/MusicManager.h"
#include "core/player/FinishedGame.h"
#include "core/popups/PopupManager.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"

namespace meta {

// The settings button of the map's top bar. The counters beside it look after themselves.
class MapTopPanelView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* settingsButton MEMBER _settingsButton REQUIRED)

protected:
    void Start() override;

private:
    void OpenSettings();

    engine::Button* _settingsButton = nullptr;
    engine::Injected<core::FinishedGame> _finishedGame{this};
    engine::Injected<core::PopupManager> _popupManager{this};
    engine::Injected<core::MusicManager> _musicManager{this};
};

}  // namespace meta
