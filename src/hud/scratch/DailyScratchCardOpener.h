/*
 * On a tap, asks the backend for today's card, then shows the card in a popup or, for an empty
 * answer, turns the animator to NoCardLeft.
 */
#pragma once

#include "core/audio/MusicManager.h"
#include "core/gateway/Client.h"
#include "core/player/PlayerController.h"
#include "core/popups/WaitingCover.h"
#include "engine/Engine.h"

namespace hud {

// Opens today's scratch card, and shows when there was none left.
class DailyScratchCardOpener : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* button MEMBER _button REQUIRED)
    // Its phase is a Stock.
    Q_PROPERTY(engine::Animator* look MEMBER _look REQUIRED)

public:
    // Passed to the animator as a phase, so the order matters: Unknown is 0, CardLeft 1 and
    // NoCardLeft 2.
    enum Stock { Unknown, CardLeft, NoCardLeft };
    Q_ENUM(Stock)

protected:
    void OnEnable() override;

private:
    // Run for a draw answered with an empty payload, not for a failed one, which leaves the phase
    // as it was.
    void ShowNoneLeft() { _look->SetPhase(NoCardLeft); }
    void OnClick();

    engine::Injected<core::Client> _client{this};
    engine::Injected<core::MusicManager> _musicManager{this};
    engine::Injected<core::PopupManager> _popupManager{this};
    engine::Injected<core::PlayerController> _player{this};
    engine::Injected<core::WaitingCover> _waitingCover{this};
    engine::Button* _button = nullptr;
    engine::Animator* _look = nullptr;
};

}  // namespace hud
