/*
 * Splits the invitation button in two: the controller decides what a tap does and passes it as an
 * action in the model, and the view only binds that action to its button.
 */
#pragma once

#include "core/audio/MusicManager.h"
#include "core/popups/PopupManager.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "platform/SocialLogin.h"

namespace meta {

struct AppRequestModel {
    engine::Action appRequestCallback;
};

class AppRequestView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* appRequestButton MEMBER _appRequestButton REQUIRED)

public:
    // Bound to the view's own life, not to a showing, so the controller calls this once, from
    // Start.
    void Init(const AppRequestModel& model) { _appRequestButton->OnClick(Life(), model.appRequestCallback); }

private:
    engine::Button* _appRequestButton = nullptr;
};

// Invites friends through the social network, or asks the player to log in there first.
class AppRequestController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::AppRequestView* view MEMBER _view REQUIRED)

protected:
    void Start() override;

private:
    void AppRequestButtonCallback();
    // Sends nothing while the player is logged out: that tap ends with the login popup.
    void FBAppRequest();
    void AskForFBLogin();

    AppRequestView* _view = nullptr;
    engine::Injected<platform::SocialLogin> _socialLogin{this};
    engine::Injected<core::MusicManager> _musicManager{this};
    engine::Injected<core::PopupManager> _popupManager{this};
};

}  // namespace meta
