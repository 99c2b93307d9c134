#pragma once

#include "core/popups/BasePopupController.h"
#include "meta/popups/settings/AudioSwitches.h"

namespace meta {

// The phases of a settings popup's animator.
enum class SettingsPopupState { SHOW, HIDE };

class PreloaderSettingsPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* backButton MEMBER _backButton REQUIRED)
    Q_PROPERTY(meta::AudioSwitches* switches MEMBER _switches REQUIRED)
    Q_PROPERTY(engine::Animator* animator MEMBER _animator REQUIRED)

public:
    void Init(std::shared_ptr<core::PreloaderSettingsPopupModel> model);
    void OnClickBackButton();
    void Hide() { engine::Invoke(_model->onClickCloseButton); }

private:
    engine::Button* _backButton = nullptr;
    AudioSwitches* _switches = nullptr;
    engine::Animator* _animator = nullptr;
    std::shared_ptr<core::PreloaderSettingsPopupModel> _model;
    // The controls let go before the showing ends, while the closing clip plays.
    std::optional<engine::Lifetime> _controls;
};

// The audio settings of the boot screen.
class PreloaderSettingsPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::PreloaderSettingsPopupView* view MEMBER _view REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    void OnBackKey() override { OnClickCloseButton(); }

private:
    void OnClickCloseButton();

    engine::Injected<core::MusicManager> _musicManager{this};
    PreloaderSettingsPopupView* _view = nullptr;
};

}  // namespace meta
