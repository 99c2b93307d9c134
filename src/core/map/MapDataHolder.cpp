/*
 * Finds the country and city of a level by binary search over its own numbered records, and
 * preloads the cards of the first countries. A city is searched only within the country found
 * first, and a miss at either step logs a warning and gives null.
 */
#include "core/map/MapDataHolder.h"

#include "core/map/RangeSearch.h"
#include "engine/base/Log.h"

namespace core {
namespace {

template <IBinaryRangeSearchTarget Record>
const Record* FindOrWarn(const std::vector<Record>& records, int level) {
    // Takes the first record that ends at or after the level, then checks its start. With 1 to 10
    // and 11 to 25, level 11 gives the second, and level 0 gives none.
    const Record* record = TryFindObjectWithBinarySearchByIntValue(records, level);
    if (!record) {
        engine::Log::Warning("There is no {} with level {}!", Record::kTypeName, level);
    }
    return record;
}

}  // namespace

// The tiers are held by reference, so the settings must outlive this object.
MapDataHolder::MapDataHolder(const FlagsOnMapSettings& settings)
    : _countryTiers(settings.GetCountriesTiers()),
      _tiersData(NumberLevels(_countryTiers, settings.GetCountriesModels())) {}

const CountryData* MapDataHolder::TryGetCountryByLevel(int level) const {
    return FindOrWarn(_tiersData, level);
}

const CityData* MapDataHolder::TryGetCityDataByLevel(int level) const {
    const CountryData* country = TryGetCountryByLevel(level);
    return country ? FindOrWarn(country->Cities, level) : nullptr;
}

const CountryData* MapDataHolder::TryGetNextLevelInNewCountry(int level) const {
    const CountryData* country = TryGetCountryByLevel(level);
    if (!country || level != country->FinishLevel) {
        return nullptr;
    }
    // On the last level of the map this search misses, so null comes with a warning.
    const CityData* nextCity = TryGetCityDataByLevel(level + 1);
    return nextCity ? &CountryWithCity(_tiersData, nextCity) : nullptr;
}

engine::Task<> MapDataHolder::PreloadCountryModels() {
    // A map shorter than the preload limit is loaded whole.
    const std::size_t count = std::min<std::size_t>(AmountOfPreloadedCountries, _tiersData.size());
    for (std::size_t place = 0; place < count; ++place) {
        const TierSettings& tier = _countryTiers[place];
        auto model = std::make_shared<countries::CountryModel>(_tiersData[place], tier.UseCashOut, tier.CashOutValue);
        try {
            co_await model->PreloadCountryModel();
        } catch (const std::exception&) {
            engine::Log::Unhandled(std::current_exception());
        }
        // Added even after a failed load, so that entry i still belongs to place i.
        _preloadedCountryModels.push_back(std::move(model));
    }
}

}  // namespace core
