#pragma once

#include "core/audio/MusicManager.h"
#include "core/player/FinishedGame.h"
#include "core/popups/PopupManager.h"
#include "meta/map/LevelStarter.h"
#include "meta/map/world/GlobalMapView.h"

namespace meta {

// The world map, from which the player starts any level up to the highest one reached.
class GlobalMapController : public meta::LevelStarter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::GlobalMapView* view MEMBER _view REQUIRED)

public:
    // Ends when the request is under way, or hearts are on offer. failCallback runs if the player stays on the map.
    engine::Task<> LoadLevel(int level, engine::Action failCallback);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    GlobalMapView* _view = nullptr;
    engine::Injected<core::PopupManager> _popupManager{this};
    engine::Injected<core::MusicManager> _musicManager{this};
    engine::Injected<engine::Preferences> _preferences{this};
    engine::Injected<core::FinishedGame> _finishedGame{this};
};

}  // namespace meta
