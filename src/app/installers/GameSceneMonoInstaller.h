#pragma once

#include "app/installers/PlayScreenInstaller.h"
#include "play/level/CrosswordManager.h"
#include "play/tutorial/TutorialController.h"

namespace app {

// What the components of the level screen find in their container.
class GameSceneMonoInstaller : public app::PlayScreenInstaller {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(play::CrosswordManager* crosswordManager MEMBER _crosswordManager REQUIRED)

public:
    void InstallBindings(engine::Container& container) override {
        InstallCrossword(container, *_crosswordManager);
        container.Bind(*engine::FindAll<play::TutorialController>(*parentItem()).at(0));
    }

private:
    play::CrosswordManager* _crosswordManager = nullptr;
};

}  // namespace app
