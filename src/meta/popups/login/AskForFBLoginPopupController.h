/*
 * Declares the popup that offers a social login, as a view that knows only the model and a
 * controller that fills the model's callbacks and runs the login. Control passes from a button
 * through the model to the controller, then from one asynchronous answer to the next, each handled
 * by its own private method.
 */
#pragma once

#include "core/login/LoginFlow.h"
#include "core/popups/PopupClosePanel.h"
#include "core/popups/models/LoginModels.h"

namespace meta {

class AskForFBLoginPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* backButton MEMBER _backButton REQUIRED)
    Q_PROPERTY(engine::Button* loginFacebookButton MEMBER _loginFacebookButton REQUIRED)
    Q_PROPERTY(core::PopupClosePanel* closePanel MEMBER _closePanel REQUIRED)

public:
    void Init(std::shared_ptr<core::AskForFBLoginPopupModel> model);
    // Reads _model without a check, so Init must have run before any click is handled. The same
    // holds for the login button.
    void OnClickBackButton() { engine::Invoke(_model->closeButtonCallback); }
    void OnClickLoginFacebookButton() { engine::Invoke(_model->loginFacebookButtonCallback); }

private:
    engine::Button* _backButton = nullptr;
    engine::Button* _loginFacebookButton = nullptr;
    core::PopupClosePanel* _closePanel = nullptr;
    // Null until Init, then shared with the controller that set its callbacks.
    std::shared_ptr<core::AskForFBLoginPopupModel> _model;
};

// Asks a guest who wants to invite friends to log in first. The token is not stored: the login holds for this run.
class AskForFBLoginPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::AskForFBLoginPopupView* view MEMBER _view REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    // Takes the same way out as the back button, click sound included.
    void OnBackKey() override { OnCloseButtonCallback(); }

private:
    void OnCloseButtonCallback();
    void OnLoginFacebookButtonCallback();
    void AuthCallback(const platform::LoginResult& result);
    void OnLoginedSucces(const auth::Profile& profile);
    // The result is logged and not examined: the popup closes whatever the invitation came to.
    void FBCallback(const std::string& rawResult);

    engine::Injected<core::LoginFlow> _loginFlow{this};
    engine::Injected<core::Client> _client{this};
    engine::Injected<core::PlayerController> _playerController{this};
    engine::Injected<core::MusicManager> _musicManager{this};
    engine::Injected<core::WaitingCover> _cover{this};
    engine::Injected<platform::SocialLogin> _social{this};
    AskForFBLoginPopupView* _view = nullptr;
};

}  // namespace meta
