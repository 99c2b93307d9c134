/*
 * Gives the view its tap action in Start; a tap plays the click sound, then checks the login to
 * pick between the invitation request and the login popup.
 */
#include "meta/bars/AppRequestController.h"

#include "core/login/LoginFlow.h"
#include "core/popups/models/LoginModels.h"

namespace meta {

void AppRequestController::Start() {
    _view->Init({.appRequestCallback = [this] { AppRequestButtonCallback(); }});
}

void AppRequestController::AppRequestButtonCallback() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    FBAppRequest();
}

void AppRequestController::FBAppRequest() {
    if (!_socialLogin->IsLoggedIn()) {
        AskForFBLogin();
        return;
    }
    // The result is only logged, so the answer changes nothing on the screen.
    _socialLogin->AppRequest(Life(), core::LoginFlow::kInvitation,
                             [](const std::string& result) { engine::Log::Info("{}", result); });
}

void AppRequestController::AskForFBLogin() {
    _popupManager->ShowPopup(core::PopupNames::ASK_FOR_FB_LOGIN_POPUP_DEPRECATED,
                             std::make_shared<core::AskForFBLoginPopupModel>());
}

}  // namespace meta
