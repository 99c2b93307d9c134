#pragma once

#include "play/level/BaseCrosswordManager.h"

namespace app {

// What the components of either play screen find in their container.
class PlayScreenInstaller : public engine::Installer {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(play::CrosswordPanelController* crosswordPanelController MEMBER _crosswordPanelController REQUIRED)

protected:
    // The manager is found under its own type, and under the one that the shared controls know.
    template <class Manager>
    void InstallCrossword(engine::Container& container, Manager& crosswordManager) const {
        container.Signals().Declare<core::SelectWordSignal>();
        container.Bind(crosswordManager);
        container.Bind<play::BaseCrosswordManager>(crosswordManager);
        container.Bind(*_crosswordPanelController);
    }

private:
    play::CrosswordPanelController* _crosswordPanelController = nullptr;
};

}  // namespace app
