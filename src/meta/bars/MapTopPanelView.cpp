/*
 * Opens the settings popup from the map's top bar. Each click plays a sound, puts the number of
 * solved levels in a new model and ties the button to the popup's result through DisableDuring.
 */
#include "meta/bars/MapTopPanelView.h"

#include "engine/widgets/DisableDuring.h"
#include "meta/popups/settings/SettingsPopupController.h"

namespace meta {

void MapTopPanelView::Start() {
    _settingsButton->OnClick(Life(), [this] { OpenSettings(); });
}

void MapTopPanelView::OpenSettings() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    const auto model = std::make_shared<SettingsPopupModel>(_finishedGame->SolvedLevels());
    engine::DisableDuring(*_settingsButton, _popupManager->ShowPopup(core::PopupNames::SETTINGS_POPUP, model));
}

}  // namespace meta
