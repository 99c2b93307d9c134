/*
 * A view that holds the label and the timed closing, and a controller that only passes it the
 * model.
 */
#pragma once

#include "core/popups/BasePopupController.h"
#include "core/popups/models/NoticeModels.h"

namespace meta {

class LevelLockedPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* descriptionText MEMBER _descriptionText REQUIRED)

public:
    // Run it once per showing, as each call starts a timer of its own.
    void Init(const core::LevelLockedPopupModel& model);
    void Hide() { ClosePopup(); }

private:
    // QML must set it before Init writes the text.
    engine::Label* _descriptionText = nullptr;
};

// The notice: one line that goes by itself.
class LevelLockedPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::LevelLockedPopupView* view MEMBER _view REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;

private:
    LevelLockedPopupView* _view = nullptr;
};

}  // namespace meta
