/*
 * Shows a purely informative popup that can only be closed, by its button or the back key.
 */
#pragma once

#include "core/popups/BasePopupController.h"

namespace meta {

// Carries no data, which is why the controller's Init ignores the model it is given.
struct InfoGlobalMapModel : core::BasePopupModel {};

class InfoGlobalMapView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* closeBt MEMBER _closeBt REQUIRED)

public:
    void Init() {
        // Bound to the current showing, so each Init has to register the click anew.
        _closeBt->OnClick(Showing(), [this] { ClosePopup(); });
    }

private:
    engine::Button* _closeBt = nullptr;
};

// Explains the cash-out badge of a country's card.
class InfoGlobalMapController : public core::BasePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::InfoGlobalMapView* view MEMBER _view REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> /*baseModel*/) override { _view->Init(); }
    void OnBackKey() override { Close(); }

private:
    InfoGlobalMapView* _view = nullptr;
};

}  // namespace meta
