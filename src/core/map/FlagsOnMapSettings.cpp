/*
 * Reads the map's file once, numbers its levels and answers lookups by level or type with linear
 * searches. The constructor fills CountryMap, then flattens its cities into CityMap. Lookups by
 * level go through the city first and reach the country by the city's type.
 */
#include "core/map/FlagsOnMapSettings.h"

#include <algorithm>

#include "engine/widgets/PictureCache.h"

namespace core {

// The models are declared before the tiers in the class, so they are already read when ReadTiers
// checks the tiers against them.
FlagsOnMapSettings::FlagsOnMapSettings(const DataRow& file)
    : _countryModels(ReadCountryModels(file)), _countiesIds(ReadTiers(file, _countryModels)) {
    CountryMap = NumberLevels(_countiesIds, _countryModels);
    for (const CountryData& country : CountryMap) {
        // These are copies: a pointer from the city lookups points into CityMap, not into the
        // Cities of a country.
        CityMap.insert(CityMap.end(), country.Cities.begin(), country.Cities.end());
    }
}

void FlagsOnMapSettings::AddLevels() {
    for (const configs::CountryModel& country : _countryModels) {
        // The new tier keeps the defaults, which means no cash-out.
        _countiesIds.push_back({.CountryID = country.id});
    }
}

void FlagsOnMapSettings::LoadAsset(const std::string& assetRef, SpriteCallback callback) {
    engine::Assets::LoadSprite(assetRef).Then(Life(),
                                              [this, callback = std::move(callback)](const engine::Sprite& sprite) {
                                                  // Stored before the callback runs, so a callback
                                                  // that asks for CurrLoadedSprite gets the new
                                                  // picture.
                                                  _currLoadedSprite = sprite;
                                                  engine::Invoke(callback, sprite);
                                              });
}

void FlagsOnMapSettings::UnloadUnusedAssetsOn(const engine::Event<int>& sceneLoaded) const {
    sceneLoaded.Subscribe(Life(), [](int) { engine::PictureCache::Current().ReleaseUnused(); });
}

const CityData* FlagsOnMapSettings::GetCityDataFromLevel(int level) const {
    const auto found = std::ranges::find_if(
        CityMap, [level](const CityData& city) { return city.StartLevel <= level && level <= city.FinishLevel(); });
    return found == CityMap.end() ? nullptr : &*found;
}

const CityData* FlagsOnMapSettings::GetCityDataFromType(FlagCityType type) const {
    const auto found = std::ranges::find(CityMap, type, &CityData::TypeCity);
    return found == CityMap.end() ? nullptr : &*found;
}

const CountryData* FlagsOnMapSettings::GetCountryDataFromType(FlagCountryType type) const {
    const auto found = std::ranges::find(CountryMap, type, &CountryData::CountryType);
    return found == CountryMap.end() ? nullptr : &*found;
}

const CountryData& FlagsOnMapSettings::GetCountryDataFromLevel(int level) const {
    return CountryWithCity(CountryMap, GetCityDataFromLevel(level));
}

const CountryData* FlagsOnMapSettings::CheckNextLevelInNewCountry(int level) const {
    // For a level off the map this lookup throws, so null always means that no new country
    // follows.
    if (level != GetCountryDataFromLevel(level).FinishLevel) {
        return nullptr;
    }
    // With countries on 1 to 10 and 11 to 20, level 10 gives the second. Level 20 finds no city
    // for 21 and gives null, where CountryWithCity would throw.
    const CityData* nextCity = GetCityDataFromLevel(level + 1);
    return nextCity ? &CountryWithCity(CountryMap, nextCity) : nullptr;
}

}  // namespace core
