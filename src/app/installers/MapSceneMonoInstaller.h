/*
 * Declares one signal, core::MapListCountriesPanelSignal, with the signals of the container that
 * it is handed, and binds nothing.
 */
#pragma once

#include "core/signals/Signals.h"
#include "engine/scene/Component.h"

namespace app {

class MapSceneMonoInstaller : public engine::Installer {
    Q_OBJECT
    QML_ELEMENT

public:
    void InstallBindings(engine::Container& container) override {
        container.Signals().Declare<core::MapListCountriesPanelSignal>();
    }
};

}  // namespace app
