/*
 * Models for the settings, merge and login popups: two observable switches, and callbacks for what
 * the player chooses.
 */
#pragma once

#include "core/popups/BasePopupModel.h"
#include "engine/base/Observable.h"

namespace core {

// The two audio switches, which both settings popups show.
class AudioSettingsModel : public BasePopupModel {
public:
    // Const, so that a reader can watch the switch but changes it through ChangePlayMusicValue.
    const engine::Observable<bool>& IsPlayMusic() const { return _isPlayMusic; }
    const engine::Observable<bool>& IsPlaySound() const { return _isPlaySound; }
    void ChangePlayMusicValue(bool value) { _isPlayMusic.SetAndNotify(value); }
    void ChangePlaySoundValue(bool value) { _isPlaySound.SetAndNotify(value); }

private:
    engine::Observable<bool> _isPlayMusic;
    engine::Observable<bool> _isPlaySound;
};

struct PreloaderSettingsPopupModel : AudioSettingsModel {
    engine::Action onClickCloseButton;
};

struct MergeCurrentProgressModel : BasePopupModel {
    // Both arguments have the same type, so a swap would compile, and would then load the game for
    // a player who leaves without choosing.
    MergeCurrentProgressModel(engine::Action loadGameCallback, engine::Action activeButtons)
        : LoadGameCallback(std::move(loadGameCallback)), ActiveButtons(std::move(activeButtons)) {}

    // After a merge.
    engine::Action LoadGameCallback;
    // When the player leaves without choosing.
    engine::Action ActiveButtons;
};

struct AskForFBLoginPopupModel : BasePopupModel {
    engine::Action closeButtonCallback;
    engine::Action loginFacebookButtonCallback;
};

}  // namespace core
