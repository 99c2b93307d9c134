#pragma once

#include <map>
#include <string>

#include "core/map/CountryData.h"
#include "engine/base/Task.h"

namespace core {

// The background of one city, which is loaded only when it is asked for.
class CityBackgroundSpriteHolder : public engine::Living {
public:
    explicit CityBackgroundSpriteHolder(std::string spriteReference) : _spriteReference(std::move(spriteReference)) {}

    engine::Task<> LoadBackground();

    engine::Sprite CityBackground;
    bool Preloaded = false;

private:
    std::string _spriteReference;
};

namespace countries {

// What a country's card on the world map shows. The country's record must outlive it.
class CountryModel : public engine::Living {
public:
    CountryModel(const core::CountryData& countryData, bool hasCashout, double winAmount);

    // Loads the backgrounds one after another, and fails at the first that cannot be loaded.
    engine::Task<> PreloadCountryModel();

    const core::CountryData& CountryData;
    const bool HasCashOut;
    // In dollars.
    const double WinAmount;
    // The keys point into CountryData.Cities, so they are in city order.
    std::map<const CityData*, CityBackgroundSpriteHolder> CitiesBackgrounds;
};

}  // namespace countries
}  // namespace core
