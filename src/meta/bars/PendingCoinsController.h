/*
 * Shows the pending coins beside a button and lets a tap start their collection. The controller
 * passes the player's count into an observable model, from which the view takes its text. The tap
 * goes back to the controller, which asks the backend first and plays the video after the answer.
 */
#pragma once

#include "core/audio/MusicManager.h"
#include "core/gateway/Client.h"
#include "core/player/PlayerController.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"

namespace meta {

struct PendingCoinsModel {
    engine::Observable<int> PendingCoins;
    int LimitPendingCoins = 0;
    engine::Action collectButtonCallback;
};

class PendingCoinsView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* pendingCoinsButton MEMBER _pendingCoinsButton REQUIRED)
    Q_PROPERTY(engine::Label* countCoinsText MEMBER _countCoinstext REQUIRED)

public:
    // The model's collectButtonCallback must be set before this call, since it is handed to the
    // button here.
    void Init(const PendingCoinsModel& model);

private:
    engine::Button* _pendingCoinsButton = nullptr;
    engine::Label* _countCoinstext = nullptr;
};

// The piggy bank, which a video empties into the player's balances. The backend decides what that gives.
class PendingCoinsController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::PendingCoinsView* view MEMBER _view REQUIRED)

protected:
    void Start() override;

private:
    void CollectButtonCallback();
    // Runs on any answer to CheckPiggyBank; what the answer says is not read.
    void OnCheckPiggyBankCallback();

    PendingCoinsView* _view = nullptr;
    PendingCoinsModel _model;
    engine::Injected<core::PlayerController> _playerController{this};
    engine::Injected<core::MusicManager> _musicManager{this};
    engine::Injected<core::Client> _client{this};
};

}  // namespace meta
