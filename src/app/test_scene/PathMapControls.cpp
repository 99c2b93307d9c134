/*
 * Hooks up the buttons once at start: the back button and the back key share one action, and both
 * walk buttons go through one clamped step.
 */
#include "app/test_scene/PathMapControls.h"

#include "core/Scene.h"

namespace app {

void PathMapControls::Start() {
    const auto leave = [this] { _scenes->LoadScene(core::Scene::Test); };
    _backButton->OnClick(Life(), leave);
    engine::Input::Current().OnBack(Life(), *this, leave);
    _walkUpButton->OnClick(Life(), [this] { Walk(1); });
    _walkDownButton->OnClick(Life(), [this] { Walk(-1); });
}

void PathMapControls::Walk(int levels) const {
    // A step down from level 1 stays at 1, and a step up stops at the highest level reached.
    _map->GoToLevel(std::clamp(_map->CharacterLevel() + levels, 1, _map->GetLastestReachedLevel()));
}

}  // namespace app
