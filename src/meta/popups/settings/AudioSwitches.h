#pragma once

#include "core/audio/MusicManager.h"
#include "core/player/PlayerController.h"
#include "core/popups/models/LoginModels.h"
#include "meta/popups/settings/ToggleController.h"

namespace meta {

// The music and sound switches of both settings popups: they follow a model, and the audio and the stored settings
// follow them.
class AudioSwitches : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::ToggleController* musicToggle MEMBER _musicToggle REQUIRED)
    Q_PROPERTY(meta::ToggleController* soundToggle MEMBER _soundToggle REQUIRED)

public:
    void Bind(const engine::LifetimeRef& life, const std::shared_ptr<core::AudioSettingsModel>& model);

private:
    static void MusicToggleOnChangeIsOn(core::AudioSettingsModel& model, bool isOff);
    static void SoundToggleOnChangeIsOn(core::AudioSettingsModel& model, bool isOff);
    void OnChangePlayMusic(bool value);
    void OnChangePlaySound(bool value);

    engine::Injected<core::MusicManager> _musicManager{this};
    engine::Injected<core::PlayerController> _playerController{this};
    ToggleController* _musicToggle = nullptr;
    ToggleController* _soundToggle = nullptr;
};

}  // namespace meta
