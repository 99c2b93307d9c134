#pragma once

#include <memory>
#include <vector>

#include "core/map/CountryModel.h"
#include "core/map/FlagsOnMapSettings.h"

namespace core {

// Knows where on the map each level lies. Its records stay where they are for the whole run.
class MapDataHolder : public engine::Living {
public:
    static constexpr int AmountOfPreloadedCountries = 7;

    explicit MapDataHolder(const FlagsOnMapSettings& settings);

    // Entry i of each of these belongs to place i on the map.
    const std::vector<TierSettings>& CountryTiers() const { return _countryTiers; }
    const std::vector<CountryData>& TiersData() const { return _tiersData; }
    const std::vector<std::shared_ptr<countries::CountryModel>>& PreloadedCountryModels() const {
        return _preloadedCountryModels;
    }

    // Null, with a warning, for a level that is not on the map.
    const CountryData* TryGetCountryByLevel(int level) const;
    const CityData* TryGetCityDataByLevel(int level) const;
    // The country that comes next, if the level is the last of its own.
    const CountryData* TryGetNextLevelInNewCountry(int level) const;

    // Readies the cards of the first countries. A picture that fails is logged, and does not hold up the game.
    engine::Task<> PreloadCountryModels();

private:
    const std::vector<TierSettings>& _countryTiers;
    const std::vector<CountryData> _tiersData;
    std::vector<std::shared_ptr<countries::CountryModel>> _preloadedCountryModels;
};

}  // namespace core
