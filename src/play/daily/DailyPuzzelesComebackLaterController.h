/*
 * A popup whose two buttons and back key all do nothing but close it; the controller passes its
 * Init on to the view, which binds the buttons.
 */
#pragma once

#include "core/popups/BasePopupController.h"

namespace play {

class DailyPuzzelesComebackLaterView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* okButton MEMBER _okButton REQUIRED)
    Q_PROPERTY(engine::Button* closeButton MEMBER _closeButton REQUIRED)

public:
    // Both buttons are dereferenced here, so they must be set before the controller's Init runs.
    void Init() {
        for (const engine::Button* button : {_okButton, _closeButton}) {
            button->OnClick(Showing(), [this] { ClosePopup(); });
        }
    }

private:
    engine::Button* _okButton = nullptr;
    engine::Button* _closeButton = nullptr;
};

// Says that there is no daily challenge left to play today. It takes no model.
class DailyPuzzelesComebackLaterController : public core::BasePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(play::DailyPuzzelesComebackLaterView* view MEMBER _view REQUIRED)

protected:
    // The model is not read, so a null one will do.
    void Init(std::shared_ptr<core::BasePopupModel> /*baseModel*/) override { _view->Init(); }
    void OnBackKey() override { Close(); }

private:
    DailyPuzzelesComebackLaterView* _view = nullptr;
};

}  // namespace play
