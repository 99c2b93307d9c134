/*
 * Binds a level's number to its button; Init must come before a press, because LoadLevel goes
 * through the controller stored there.
 */
#include "meta/map/world/LevelCircle.h"

#include "meta/map/world/CountryController.h"

namespace meta {

void LevelCircle::Awake() {
    _button->OnClick(Life(), [this] { LoadLevel(_currLevel); });
}

void LevelCircle::Init(int level, int maxPlayerLevel, CountryController& countryController) {
    _countryController = &countryController;
    _currLevel = level;
    // The level reached is itself open: with 7 reached, 7 can be pressed and 8 cannot.
    _closedLevel = level > maxPlayerLevel;
    _levelText->SetText(std::to_string(level));
    _mark->Place(level, level, maxPlayerLevel);
    _button->setObjectName(QStringLiteral("level%1").arg(level));
    _button->SetInteractable(!_closedLevel);
}

engine::Task<> LevelCircle::LoadLevel(int level) {
    // Blocks a second press while the first request is awaited.
    _button->SetInteractable(false);
    co_await _countryController->LoadLevel(level);
    _button->SetInteractable(!_closedLevel);
}

}  // namespace meta
