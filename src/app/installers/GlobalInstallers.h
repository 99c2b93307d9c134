#pragma once

#include "core/gateway/Endpoints.h"
#include "core/popups/PopupManager.h"
#include "core/settings/SettingsFile.h"
#include "engine/base/Container.h"
#include "engine/scene/SceneManager.h"

// These fill the container of the whole run, in this order.
namespace app {

// The designers' settings and the map.
class GlobalSettingsInstaller {
public:
    static void InstallBindings(engine::Container& container);
};

// The popup manager, with the two lists of data/popups.json.
class PopupManagerInstaller {
public:
    explicit PopupManagerInstaller(const core::DataRow& file = core::ReadSettingsFile("popups.json"));

    void InstallBindings(engine::Container& container) const;

    // A designer's command, which quillory-popups runs on the file: drops the third row of the popup list.
    void AddLevels();
    const std::vector<core::PopupObjectData>& PopupsRefs() const { return _popupsRefs; }

private:
    // The popups that follow a win are read off the main thread and made while the player thinks, at no cost to the
    // start and none to the win's frames.
    void PrepareDuringLevels(core::PopupManager& popups, const engine::SceneManager& scenes) const;

    std::vector<core::PopupKey> _preloadedPopups;
    std::vector<core::PopupKey> _preparedDuringLevels;
    std::vector<core::PopupObjectData> _popupsRefs;
};

// The signals, the gateway, the player, and the managers of sound and of the outside services.
class PlayerManagerInstaller {
public:
    static void InstallBindings(engine::Container& container, const core::Endpoints& backend);
};

}  // namespace app
