/*
 * Fills the rows of the list from the country data. Each controller turns a CountryData into a
 * model for its view, and the views share ShowCountry for the flag, the name and the range of
 * levels. The default row adds a background if it is blocked, and the selected row sets a progress
 * slider.
 */
#include "meta/map/countries/MapListItems.h"

namespace meta {

MapListItemModel MapListItemBaseController::Describe(const core::CountryData& countryData) {
    return {countryData.CountryName, countryData.FlagIcon, countryData.StartLevel, countryData.FinishLevel};
}

void MapListItemView::ShowCountry(const MapListItemModel& model) {
    _flagIcon->SetSprite(model.FlagIcon);
    _countryNameText->SetText(model.CountryName);
    _countryLevels->SetText(fmt::format("{}-{}", model.StartLevel, model.FinishLevel));
}

void MapListDefaultItemView::Init(const MapListDefaultItemModel& model, MapListItemType type) {
    ShowCountry(model);
    // A completed row keeps the background it already has, although its model carries one too.
    if (type == MapListItemType::Blocked) {
        _backgroundImage->SetSource(BlockedBackground(model));
    }
}

std::string MapListDefaultItemView::BlockedBackground(const MapListDefaultItemModel& model) const {
    // Chosen by the country's last level: one that ends at 180 gets the green background, one that
    // ends at 520 the cash-out image, and one that ends at 200 the sprite from its model.
    switch (model.FinishLevel) {
        case green_background: return _greenBackground.toStdString();
        case cash_out_level: return _cashOutImage.toStdString();
        default: return model.BackGround.reference;
    }
}

void MapListDefaultItemController::Init(const core::CountryData& countryData, int /*userMapLevel*/) {
    const auto& countries = _flagSettings->GetCountriesModels();
    const auto country =
        std::ranges::find(countries, countryData.CountryType, &core::configs::CountryModel::CountryType);
    // A country type that the configuration lacks gets an empty sprite, since the end iterator
    // must not be read.
    _view->Init({Describe(countryData), country != countries.end() ? country->BgBlockedOnListMap : engine::Sprite{}},
                _type);
}

void MapListSelectedItemView::Init(const MapListSelectedItemModel& model) {
    ShowCountry(model);
    _progerssImage->SetMaximum(model.MaxProgressInCountry);
    _progerssImage->SetValue(model.CurrentProgressInCountry);
}

void MapListSelectedItemController::Init(const core::CountryData& countryData, int userMapLevel) {
    _view->Init({Describe(countryData), countryData.CurrentStepProgressInCountry(userMapLevel),
                 countryData.AmountOfLevelsInCountry()});
}

}  // namespace meta
