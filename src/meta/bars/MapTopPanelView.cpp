#include "meta/bars/MapTopPanelView.h"

#include "meta/popups/settings/SettingsPopupController.h"

namespace meta {

void MapTopPanelView::Start() {
    _settingsButton->OnClick(Life(), [this] { OpenSettings(); });
}

engine::Task<> MapTopPanelView::OpenSettings() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    _settingsButton->SetInteractable(false);
    co_await _popupManager->ShowPopup(core::PopupNames::SETTINGS_POPUP,
                                      std::make_shared<SettingsPopupModel>(_playerController->GetLevel()));
    _settingsButton->SetInteractable(true);
}

}  // namespace meta
