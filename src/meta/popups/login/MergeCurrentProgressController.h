/*
 * Declares the popup that settles which progress survives a merge of guest and social account. The
 * view holds no state beyond its buttons and calls the controller directly, which keeps the model
 * for the callbacks that end the popup: one for a finished merge, one for leaving.
 */
#pragma once

#include "core/login/LoginFlow.h"
#include "core/popups/BasePopupController.h"
#include "core/popups/models/LoginModels.h"

namespace meta {

class MergeCurrentProgressController;

class MergeCurrentProgressView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* yesButton MEMBER _yesButton REQUIRED)
    Q_PROPERTY(engine::Button* noButton MEMBER _noButton REQUIRED)
    Q_PROPERTY(engine::Button* exitButton MEMBER _exitButton REQUIRED)

public:
    void Init(MergeCurrentProgressController& controller);

private:
    engine::Button* _yesButton = nullptr;
    engine::Button* _noButton = nullptr;
    engine::Button* _exitButton = nullptr;
};

// Asks whose progress is kept when the guest joins a social account that already exists.
class MergeCurrentProgressController : public core::BasePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::MergeCurrentProgressView* view MEMBER _view REQUIRED)

public:
    // Guest keeps the progress made before the login, Social the one already on the account. The
    // two differ in nothing else.
    void Yes() { Merge(core::LoginFlow::Keep::Guest); }
    void No() { Merge(core::LoginFlow::Keep::Social); }
    void Exit();

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    // The back key counts as leaving, not as No, so no merge is started.
    void OnBackKey() override { Exit(); }

private:
    void Merge(core::LoginFlow::Keep keep);
    void SuccessLogin();

    engine::Injected<core::LoginFlow> _loginFlow{this};
    engine::Injected<core::SocialTokenStore> _tokens{this};
    MergeCurrentProgressView* _view = nullptr;
    // Set in Init and needed until the end, as both Exit and SuccessLogin call back through it.
    std::shared_ptr<core::MergeCurrentProgressModel> _model;
};

}  // namespace meta
