/*
 * Loads the city backgrounds of one country's card, with one holder for each city record, made
 * from its reference and filled later by PreloadCountryModel.
 */
#include "core/map/CountryModel.h"

#include "engine/base/Log.h"

namespace core {

engine::Task<> CityBackgroundSpriteHolder::LoadBackground() {
    CityBackground = co_await engine::Assets::LoadSprite(_spriteReference);
    // Set only once the load has succeeded, so after a failure a later preload tries this city
    // again, while those already loaded are skipped with a warning.
    Preloaded = true;
}

namespace countries {

CountryModel::CountryModel(const core::CountryData& countryData, bool hasCashout, double winAmount)
    : CountryData(countryData), HasCashOut(hasCashout), WinAmount(winAmount) {
    for (const CityData& city : countryData.Cities) {
        CitiesBackgrounds.try_emplace(&city, city.BackgroundReference);
    }
}

engine::Task<> CountryModel::PreloadCountryModel() {
    for (auto& [city, holder] : CitiesBackgrounds) {
        if (holder.Preloaded) {
            engine::Log::Warning("Trying to load image by reference twice! Re0jected");
        } else {
            co_await holder.LoadBackground();
        }
    }
}

}  // namespace countries
}  // namespace core
