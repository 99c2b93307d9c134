#pragma once

#include <functional>
#include <vector>

#include "core/map/CountryData.h"
#include "core/settings/SettingsFile.h"
#include "engine/base/Task.h"

namespace core {

// The countries and cities of the world map, and their order.
class FlagsOnMapSettings : public engine::Living {
public:
    using SpriteCallback = std::function<void(const engine::Sprite&)>;

    explicit FlagsOnMapSettings(const DataRow& file = ReadSettingsFile("map.json"));

    const std::vector<TierSettings>& GetCountriesTiers() const { return _countiesIds; }
    const std::vector<configs::CountryModel>& GetCountriesModels() const { return _countryModels; }

    // For the designer's tool: gives every country one more place at the end of the map.
    void AddLevels();

    // Holds the picture in place of the one loaded before. A failure is logged, and leaves that one.
    void LoadAsset(const std::string& assetRef, SpriteCallback callback);
    const engine::Sprite& CurrLoadedSprite() const { return _currLoadedSprite; }

    // From now on, each scene that is loaded frees the pictures that nothing shows any more.
    void UnloadUnusedAssetsOn(const engine::Event<int>& sceneLoaded) const;

    // The older path map keeps one background throughout, so neither ever calls back.
    void GetBackGround(int /*level*/, const SpriteCallback& /*callback*/) const {}
    void GetBackGround(FlagCityType /*type*/, const SpriteCallback& /*callback*/) const {}

    // The lookups of the older path map, over the two lists below. Null where nothing matches.
    const CityData* GetCityDataFromLevel(int level) const;
    const CityData* GetCityDataFromType(FlagCityType type) const;
    const CountryData* GetCountryDataFromType(FlagCountryType type) const;
    // These two throw for a level that is not on the map.
    const CountryData& GetCountryDataFromLevel(int level) const;
    const CountryData* CheckNextLevelInNewCountry(int level) const;

    std::vector<CityData> CityMap;
    std::vector<CountryData> CountryMap;

private:
    std::vector<configs::CountryModel> _countryModels;
    std::vector<TierSettings> _countiesIds;
    engine::Sprite _currLoadedSprite;
};

}  // namespace core
