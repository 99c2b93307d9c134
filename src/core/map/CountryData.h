#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/map/MapRows.h"

namespace core {

// The levels of one city.
struct CityData {
    // How messages name a record of this kind.
    static constexpr std::string_view kTypeName = "Configs.FlagsOnMap.Data.CityData";

    CityData(int startLevel, const CityModel& cityModel);

    int MinValue() const { return StartLevel; }
    int MaxValue() const { return FinishLevel(); }
    int FinishLevel() const { return StartLevel + LevelsCount - 1; }
    // Counted from 1. For a level of another city it logs an error, and counts all the same.
    int CurrentStepProgressInCity(int level) const;

    FlagCityType TypeCity;
    FlagCountryType TypeCountry;
    int StartLevel;
    int LevelsCount;
    std::string BackgroundReference;
};

// The levels of one country, and its cities in map order.
struct CountryData {
    static constexpr std::string_view kTypeName = "Configs.FlagsOnMap.Data.CountryData";

    CountryData(int startLevel, const configs::CountryModel& countryModel);

    static int GetTotalAmountOfLevels(const std::vector<CityModel>& cities);

    int MinValue() const { return StartLevel; }
    int MaxValue() const { return FinishLevel; }
    int AmountOfLevelsInCountry() const { return FinishLevel - StartLevel + 1; }
    // Counted from 1. For a level of another country it logs an error, and counts all the same.
    int CurrentStepProgressInCountry(int level) const;

    std::vector<CityData> Cities;
    engine::Sprite FlagIcon;
    std::string CountryName;
    FlagCountryType CountryType;
    int StartLevel;
    int FinishLevel;
};

// The settings of one country in their older form.
struct CountryConfig {
    int LevelsCount() const { return FinishLevel - StartLevel + 1; }
    int CurrentStepProgressInCountry(int level) const;

    std::vector<CityData> CityMap;
    engine::Sprite FlagIcon;
    std::string CountryName;
    FlagCountryType CountryType = FlagCountryType::Null;
    int StartLevel = 0;
    int FinishLevel = 0;
};

// Numbers the levels of the whole map from 1, and gives one record for each tier. Every tier must name a country.
[[nodiscard]] std::vector<CountryData> NumberLevels(const std::vector<TierSettings>& tiers,
                                                    const std::vector<configs::CountryModel>& countryModels);

// The first of the countries that is the city's. Throws std::runtime_error without a city or such a country.
[[nodiscard]] const CountryData& CountryWithCity(const std::vector<CountryData>& countries, const CityData* city);

}  // namespace core
