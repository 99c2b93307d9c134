#pragma once

#include <string>
#include <vector>

#include "core/levels/DataRow.h"
#include "core/map/FlagTypes.h"
#include "engine/storage/Assets.h"

namespace core {

// One place on the map.
struct TierSettings {
    int CountryID = 0;
    // Whether the country's card promises a cash-out, and of how many dollars.
    bool UseCashOut = false;
    double CashOutValue = 0;
};

struct CityModel {
    static constexpr int kUsualLevelsCount = 5;

    FlagCityType TypeCity = FlagCityType::Null;
    FlagCountryType TypeCountry = FlagCountryType::Null;
    int LevelsCount = kUsualLevelsCount;
    std::string BackgroundRef;
};

namespace configs {

// A country as the designer describes it. The model of its card is countries::CountryModel.
struct CountryModel {
    int id = 0;
    std::vector<CityModel> cityModels;
    engine::Sprite FlagIcon;
    std::string CountryName;
    FlagCountryType CountryType = FlagCountryType::Null;
    engine::Sprite BgBlockedOnListMap;
};

}  // namespace configs

// Both take the whole of the map's file, and throw DataError for a row that does not fit the others.
[[nodiscard]] std::vector<configs::CountryModel> ReadCountryModels(const DataRow& file);
[[nodiscard]] std::vector<TierSettings> ReadTiers(const DataRow& file,
                                                  const std::vector<configs::CountryModel>& countries);
// For a tool that writes the tiers back: a tier whose country is missing would be lost, so it is refused.
void RequireCountriesOfTiers(const DataRow& file, const std::vector<configs::CountryModel>& countries);

}  // namespace core
