#include "meta/bars/AppRequestController.h"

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
    _socialLogin->AppRequest(Life(), "Join me in the Quillory for free and try to beat my score!!!",
                             [](const std::string& result) { engine::Log::Info("{}", result); });
}

void AppRequestController::AskForFBLogin() {
    _popupManager->ShowPopup(core::PopupNames::ASK_FOR_FB_LOGIN_POPUP_DEPRECATED,
                             std::make_shared<core::BasePopupModel>());
}

}  // namespace meta
