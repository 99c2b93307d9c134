/*
 * Has the container make a core::PathMapSwitches, which is all that this installer adds.
 */
#pragma once

#include "core/popups/PathMapSwitches.h"
#include "engine/scene/Component.h"

namespace app {

class PathMapSceneInstaller : public engine::Installer {
    Q_OBJECT
    QML_ELEMENT

public:
    void InstallBindings(engine::Container& container) override { container.Make<core::PathMapSwitches>(); }
};

}  // namespace app
