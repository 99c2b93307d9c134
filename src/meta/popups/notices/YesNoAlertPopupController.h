/*
 * The controller hands the typed model to the view, which keeps it until an answer comes. Button
 * clicks and the back key end in the same two handlers, so an answer has one path whatever its
 * source.
 */
#pragma once

#include "core/popups/BasePopupController.h"
#include "core/popups/models/NoticeModels.h"

namespace meta {

class YesNoAlertPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* titleText MEMBER _titleText REQUIRED)
    Q_PROPERTY(engine::Button* yesButton MEMBER _yesButton REQUIRED)
    Q_PROPERTY(engine::Button* noButton MEMBER _noButton REQUIRED)

public:
    void Init(std::shared_ptr<core::YesNoAlertPopupModel> model);
    void OnClickYesButton();
    // Public, because the controller also calls it for the back key.
    void OnClickNoButton();
    void Hide() { ClosePopup(); }

private:
    engine::Label* _titleText = nullptr;
    engine::Button* _yesButton = nullptr;
    engine::Button* _noButton = nullptr;
    // Empty until Init; both click handlers read it.
    std::shared_ptr<core::YesNoAlertPopupModel> _model;
};

// A question with two answers. The back key says no.
class YesNoAlertPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::YesNoAlertPopupView* view MEMBER _view REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    // Goes through the button's handler, so that noButtonCallback runs here too.
    void OnBackKey() override { _view->OnClickNoButton(); }

private:
    YesNoAlertPopupView* _view = nullptr;
};

}  // namespace meta
