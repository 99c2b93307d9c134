/*
 * Ties two toggles to the audio settings model: a slide made by the player changes the model, and
 * a change of the model switches the audio and saves the setting with the player's data.
 */
#include "meta/popups/settings/AudioSwitches.h"

namespace meta {
namespace {

void Align(ToggleController& toggle, bool isOn) {
    // Equal values mean that the two disagree: isOff true with isOn true is a switch that is off
    // for a setting that is on. Passing true marks the slide as an initial one, which raises no
    // OnChangeIsOn.
    if (toggle.isOff == isOn) {
        toggle.Switching(true);
    }
}

}  // namespace

void AudioSwitches::Bind(const engine::LifetimeRef& life, const std::shared_ptr<core::AudioSettingsModel>& model) {
    model->IsPlayMusic().Subscribe(life, [this](bool value) { OnChangePlayMusic(value); });
    model->IsPlaySound().Subscribe(life, [this](bool value) { OnChangePlaySound(value); });

    Align(*_musicToggle, model->IsPlayMusic().Value());
    Align(*_soundToggle, model->IsPlaySound().Value());
    // The closure shares ownership of the model, which thus lives at least as long as the
    // subscription.
    _musicToggle->OnChangeIsOn().Subscribe(life, [model](bool isOff) { MusicToggleOnChangeIsOn(*model, isOff); });
    _soundToggle->OnChangeIsOn().Subscribe(life, [model](bool isOff) { SoundToggleOnChangeIsOn(*model, isOff); });
}

// The switch's own state decides, so that a setting can never end up the opposite of what the switch shows.
void AudioSwitches::MusicToggleOnChangeIsOn(core::AudioSettingsModel& model, bool isOff) {
    model.ChangePlayMusicValue(!isOff);
}

void AudioSwitches::SoundToggleOnChangeIsOn(core::AudioSettingsModel& model, bool isOff) {
    model.ChangePlaySoundValue(!isOff);
}

void AudioSwitches::OnChangePlayMusic(bool value) {
    value ? _musicManager->TurnOnMusic() : _musicManager->TurnOffMusic();
    _playerController->GetSettings().isOnMusic = value;
    _playerController->SaveSettingsData(_playerController->GetSettings());
}

void AudioSwitches::OnChangePlaySound(bool value) {
    value ? _musicManager->TurnOnSounds() : _musicManager->TurnOffSounds();
    _playerController->GetSettings().isOnSounds = value;
    _playerController->SaveSettingsData(_playerController->GetSettings());
}

}  // namespace meta
