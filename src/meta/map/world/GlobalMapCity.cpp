/*
 * Fills in a city's button and puts off loading its picture until the button is active. The holder
 * stays awaited until ShowBackground takes it, either at once from TakeBackgroundFrom or later
 * from OnEnable.
 */
#include "meta/map/world/GlobalMapCity.h"

namespace meta {

void GlobalMapCity::Init(const core::CityData& cityData, int maxPlayerLevel, SelectAction selectCity) {
    _cityData = &cityData;
    _selectCity = std::move(selectCity);
    setObjectName(QStringLiteral("city%1").arg(cityData.StartLevel));
    _levelsText->SetText(fmt::format("{}-{}", cityData.StartLevel, cityData.FinishLevel()));
    _mark->Place(cityData.StartLevel, cityData.FinishLevel(), maxPlayerLevel);
    _button->OnClick(Life(), [this] { SelectCity(); });
}

void GlobalMapCity::SetSelected(bool selected) {
    _selected = selected;
    Q_EMIT selectedChanged();
}

void GlobalMapCity::TakeBackgroundFrom(core::CityBackgroundSpriteHolder& holder) {
    _awaitedBackground = &holder;
    if (IsActive()) {
        ShowBackground();
    }
}

engine::Task<> GlobalMapCity::ShowBackground() {
    // Taken out before the wait, so that another enabling meanwhile starts no second load.
    if (auto* holder = std::exchange(_awaitedBackground, nullptr)) {
        // A picture that is already loaded is shown without a wait.
        if (!holder->Preloaded) {
            co_await holder->LoadBackground();
        }
        SetBackground(holder->CityBackground);
    }
}

}  // namespace meta
