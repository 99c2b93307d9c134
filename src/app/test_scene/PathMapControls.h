#pragma once

#include "meta/path_map/LevelsMap.h"

namespace app {

// The way from the path map back to the test scene, and two buttons that walk the character without starting a level.
class PathMapControls : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::LevelsMap* map MEMBER _map REQUIRED)
    Q_PROPERTY(engine::Button* backButton MEMBER _backButton REQUIRED)
    Q_PROPERTY(engine::Button* walkUpButton MEMBER _walkUpButton REQUIRED)
    Q_PROPERTY(engine::Button* walkDownButton MEMBER _walkDownButton REQUIRED)

protected:
    void Start() override;

private:
    void Walk(int levels) const;

    engine::Injected<engine::SceneManager> _scenes{this};
    meta::LevelsMap* _map = nullptr;
    engine::Button* _backButton = nullptr;
    engine::Button* _walkUpButton = nullptr;
    engine::Button* _walkDownButton = nullptr;
};

}  // namespace app
