/*
 * Shows a short text and starts a timer that closes the popup again, so the player has nothing to
 * press.
 */
#include "meta/popups/notices/LevelLockedPopupController.h"

namespace meta {
namespace {

constexpr auto kReadingTime = 1.5s;

}  // namespace

void LevelLockedPopupView::Init(const core::LevelLockedPopupModel& model) {
    _descriptionText->SetText(model.descriptionText);
    // The timer belongs to this showing.
    engine::After(Showing(), kReadingTime, [this] { Hide(); });
}

void LevelLockedPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    _view->Init(*ModelAs<core::LevelLockedPopupModel>(baseModel));
}

}  // namespace meta
