/*
 * Turns a city into what its flag shows, with the country's icon and name and a lock that follows
 * the open levels.
 */
#include "meta/path_map/LevelMapFlagController.h"

#include "meta/path_map/OpenLevels.h"

namespace meta {

void LevelMapFlagView::Init(const LevelMapFlagModel& model) const {
    _background->SetSprite(model.Icon);
    _caption->SetText(model.caption);
    SetLock(model.IsLocked);
}

void LevelMapFlagController::Init(core::FlagCityType type, const core::CityData* city) {
    _type = type;
    LevelMapFlagModel model;
    // Without a city the model keeps its defaults, which show as an unlocked flag with no caption.
    if (city) {
        const core::CountryData& country = _flagSettings->GetCountryDataFromLevel(city->StartLevel);
        // With 5 levels open, a city that starts at 5 is unlocked and one that starts at 6 is
        // locked.
        model = {.IsLocked = OpenLevelsCount(*_finishedGame) < city->StartLevel,
                 .Icon = country.FlagIcon,
                 .caption = country.CountryName};
    }
    _view->Init(model);
}

}  // namespace meta
