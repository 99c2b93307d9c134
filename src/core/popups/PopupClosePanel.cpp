/*
 * Passes on the first press after each enabling and drops the rest until the panel is enabled
 * again.
 */
#include "core/popups/PopupClosePanel.h"

namespace core {

void PopupClosePanel::OnEnable() {
    _enableClick = true;
    _area->OnDown(WhileEnabled(), [this](const engine::PointerEvent&) {
        if (std::exchange(_enableClick, false)) {
            _onClick.Raise();
        }
    });
}

void BlockScreenPopupController::Init(std::shared_ptr<BasePopupModel> baseModel) {
    // Null if the model is of another type.
    _model = std::dynamic_pointer_cast<BlockScreenPopupModel>(baseModel);
}

}  // namespace core
