/*
 * Sends the on-screen button and the system back action to one handler, which shows the tiers if
 * they are hidden and otherwise loads the level screen.
 */
#include "play/daily/DailyChallengeTopBar.h"

#include "core/Scene.h"

namespace play {

void DailyChallengeTopBar::Start() {
    _backButton->OnClick(Life(), [this] { ShowTiers(); });
    engine::Input::Current().OnBack(Life(), *this, [this] { ShowTiers(); });
}

void DailyChallengeTopBar::ShowTiers() {
    engine::Log::Info("Grafick {}", engine::BoolText(_tiers->IsGraficActive()));
    if (!_tiers->IsGraficActive()) {
        _tiers->ActiveGrafics(true);
        return;
    }
    _backButton->SetInteractable(false);
    Services().Resolve<engine::SceneManager>().LoadScene(core::Scene::Level);
}

}  // namespace play
