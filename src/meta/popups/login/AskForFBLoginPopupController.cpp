/*
 * Takes a guest through a social login and on to inviting friends. The view's buttons call back
 * through the model into the controller, which asks the social network for a login, passes the
 * access token to the backend, updates the player from the returned profile and then opens the
 * invitation. The popup stays open through these steps and closes when the invitation reports back
 * or the player backs out.
 */
#include "meta/popups/login/AskForFBLoginPopupController.h"

#include "core/Scene.h"

namespace meta {

void AskForFBLoginPopupView::Init(std::shared_ptr<core::AskForFBLoginPopupModel> model) {
    _model = std::move(model);
    _backButton->OnClick(Showing(), [this] { OnClickBackButton(); });
    _closePanel->OnClick().Subscribe(Showing(), [this] { OnClickBackButton(); });
    _loginFacebookButton->OnClick(Showing(), [this] { OnClickLoginFacebookButton(); });
}

void AskForFBLoginPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    const auto model = ModelAs<core::AskForFBLoginPopupModel>(baseModel);
    // Both callbacks are put on the shared model, through which the view's click handlers reach
    // the controller.
    model->closeButtonCallback = [this] { OnCloseButtonCallback(); };
    model->loginFacebookButtonCallback = [this] { OnLoginFacebookButtonCallback(); };
    _view->Init(model);
}

void AskForFBLoginPopupController::OnCloseButtonCallback() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    Close();
}

void AskForFBLoginPopupController::OnLoginFacebookButtonCallback() {
    _loginFlow->AskSocialNetwork(Life(), [this](const platform::LoginResult& result) { AuthCallback(result); });
}

void AskForFBLoginPopupController::AuthCallback(const platform::LoginResult& result) {
    engine::Log::Info("{}", result.userId);
    for (const std::string& permission : result.permissions) {
        engine::Log::Info("{}", permission);
    }
    // ForAnswer is called while the handler is being built, so the cover is up before the request
    // leaves. The handler ends it first thing when the profile arrives.
    _client->TryLoginFB(Life(), result.accessToken,
                        [this, waiting = _cover->ForAnswer()](const auth::Profile& profile) {
                            waiting.End();
                            OnLoginedSucces(profile);
                        });
    _loginFlow->ReportSocialLogin();
}

void AskForFBLoginPopupController::OnLoginedSucces(const auth::Profile& profile) {
    // Compared before the player is updated from the profile, so that the update cannot affect the
    // outcome.
    const bool isAnotherAccount = profile.id() != _playerController->GetUserId();
    _playerController->UpdateAfterMergeBalance(profile);
    if (isAnotherAccount) {
        // The map behind still offers the guest's levels, which the backend would refuse this account.
        _playerController->ForgetMaxGameLevel();
        _playerController->SetMaxGameLevel(profile.crosswordlevel());
        Services().Resolve<engine::SceneManager>().LoadScene(core::Scene::WorldMap);
    }
    // The invitation follows for the same account and for another one alike.
    _social->AppRequest(Life(), core::LoginFlow::kInvitation, [this](const std::string& raw) { FBCallback(raw); });
}

void AskForFBLoginPopupController::FBCallback(const std::string& rawResult) {
    engine::Log::Info("{}", rawResult);
    Close();
}

}  // namespace meta
