/*
 * Turns the map's configuration into numbered levels. NumberLevels walks the tiers in map order
 * and hands each country the first free level. The country's constructor passes numbers on to its
 * cities in the same way, so the ranges ascend without gaps or overlaps, which the searches by
 * level rely on. A step within a city or country is then plain arithmetic on those ranges.
 */
#include "core/map/CountryData.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/base/Log.h"

namespace core {
namespace {

// The error is only logged, so a level before the start yields zero or less: with a start of 11,
// level 9 gives -1 and level 11 gives 1.
int StepInCountry(int level, int startLevel, int finishLevel) {
    if (level < startLevel || level > finishLevel) {
        engine::Log::Error("[CountryData] Level number: {} out of range country progress", level);
    }
    return level - startLevel + 1;
}

}  // namespace

CityData::CityData(int startLevel, const CityModel& cityModel)
    : TypeCity(cityModel.TypeCity),
      TypeCountry(cityModel.TypeCountry),
      StartLevel(startLevel),
      LevelsCount(cityModel.LevelsCount),
      BackgroundReference(cityModel.BackgroundRef) {}

int CityData::CurrentStepProgressInCity(int level) const {
    if (level < StartLevel || level > FinishLevel()) {
        engine::Log::Error("[CityData] Level number: {} out of range city progress", level);
    }
    return level - StartLevel + 1;
}

// A country without cities ends at startLevel - 1, so it counts zero levels and the next country
// starts at the same number.
CountryData::CountryData(int startLevel, const configs::CountryModel& countryModel)
    : FlagIcon(countryModel.FlagIcon),
      CountryName(countryModel.CountryName),
      CountryType(countryModel.CountryType),
      StartLevel(startLevel),
      FinishLevel(startLevel + GetTotalAmountOfLevels(countryModel.cityModels) - 1) {
    for (const CityModel& city : countryModel.cityModels) {
        // A city starts right after the one before it: from level 11, two cities of 5 levels take
        // 11 to 15 and 16 to 20.
        Cities.emplace_back(Cities.empty() ? startLevel : Cities.back().FinishLevel() + 1, city);
    }
}

int CountryData::GetTotalAmountOfLevels(const std::vector<CityModel>& cities) {
    return std::accumulate(cities.begin(), cities.end(), 0,
                           [](int total, const CityModel& city) { return total + city.LevelsCount; });
}

int CountryData::CurrentStepProgressInCountry(int level) const {
    return StepInCountry(level, StartLevel, FinishLevel);
}

int CountryConfig::CurrentStepProgressInCountry(int level) const {
    return StepInCountry(level, StartLevel, FinishLevel);
}

std::vector<CountryData> NumberLevels(const std::vector<TierSettings>& tiers,
                                      const std::vector<configs::CountryModel>& countryModels) {
    std::vector<CountryData> countries;
    int nextLevel = 1;
    for (const TierSettings& tier : tiers) {
        // The result is used without a test for the end, which holds for tiers from ReadTiers,
        // since it drops those without a country.
        const auto model = std::ranges::find(countryModels, tier.CountryID, &configs::CountryModel::id);
        nextLevel += countries.emplace_back(nextLevel, *model).AmountOfLevelsInCountry();
    }
    return countries;
}

const CountryData& CountryWithCity(const std::vector<CountryData>& countries, const CityData* city) {
    // A null city takes the same path as a country that is not found, so both end in the one throw
    // below.
    const auto found =
        city ? std::ranges::find(countries, city->TypeCountry, &CountryData::CountryType) : countries.end();
    if (found == countries.end()) {
        throw std::runtime_error(
            fmt::format("[FlagsOnMapSettings] Country with city: {} was not found", city ? CityData::kTypeName : ""));
    }
    return *found;
}

}  // namespace core
