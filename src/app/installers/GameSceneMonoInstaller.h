#pragma once

#include "play/level/CrosswordManager.h"
#include "play/tutorial/TutorialController.h"

namespace app {

// What the components of the level screen find in their container.
class GameSceneMonoInstaller : public engine::Installer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(play::CrosswordManager* crosswordManager MEMBER _crosswordManager REQUIRED)
    Q_PROPERTY(play::CrosswordPanelController* crosswordPanelController MEMBER _crosswordPanelController REQUIRED)

public:
    using Installer::Installer;

    void InstallBindings(engine::Container& container) override {
        container.Signals().Declare<core::SelectWordSignal>();
        container.Bind(*_crosswordManager);
        container.Bind<play::BaseCrosswordManager>(*_crosswordManager);
        container.Bind(*_crosswordPanelController);
        container.Bind(*engine::FindAll<play::TutorialController>(*parentItem()).at(0));
    }

private:
    play::CrosswordManager* _crosswordManager = nullptr;
    play::CrosswordPanelController* _crosswordPanelController = nullptr;
};

}  // namespace app
