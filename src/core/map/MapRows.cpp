/*
 * Reads countries, their cities and the tiers from the rows of the map's file, and checks them
 * against each other. The countries must be read first, because the tiers refer to them by id.
 * Misfits inside a row are refused through Fail, while a tier with an unknown country is skipped
 * or refused, depending on which function reads it.
 */
#include "core/map/MapRows.h"

#include <QMetaEnum>
#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace core {
namespace {

// Keeps the numbering of the whole map far from the limits of an int.
constexpr int kMostLevelsInCity = 10'000;

// Looks the text up among the names that Qt registered for the enum, so the file holds names and
// not numbers.
template <typename Enum>
Enum ReadEnum(const DataRow& row, const std::string& key) {
    const QMetaEnum members = QMetaEnum::fromType<Enum>();
    const std::string name = row.Text(key);
    bool known = false;
    const int value = members.keyToValue(name.c_str(), &known);
    // The flag decides, not the value: keyToValue returns -1 for an unknown name, which must not
    // reach the cast.
    if (!known) {
        row.Fail(fmt::format("\"{}\" is no {}", name, members.name()));
    }
    return static_cast<Enum>(value);
}

CityModel ReadCity(const DataRow& row, FlagCountryType country) {
    CityModel city{.TypeCity = ReadEnum<FlagCityType>(row, "TypeCity"),
                   .TypeCountry = ReadEnum<FlagCountryType>(row, "TypeCountry"),
                   .BackgroundRef = row.Text("BackgroundRef")};
    if (row.Has("LevelsCount")) {
        // Without the key the city keeps its default of 5 levels. The minimum of 1 gives each city
        // a range of its own, with a finish that is never before its start.
        city.LevelsCount = row.Integer("LevelsCount", 1, kMostLevelsInCity);
    }
    // CountryWithCity finds a country by the type stored in the city, so a mismatch would lead to
    // another country or to none.
    if (city.TypeCountry != country) {
        row.Fail("\"TypeCountry\" must be the country that lists the city");
    }
    return city;
}

configs::CountryModel ReadCountry(const DataRow& row) {
    configs::CountryModel country{.id = row.Integer("id"),
                                  .FlagIcon = {row.Text("FlagIcon")},
                                  .CountryName = row.Text("CountryName"),
                                  .CountryType = ReadEnum<FlagCountryType>(row, "CountryType"),
                                  .BgBlockedOnListMap = {row.Text("BgBlockedOnListMap")}};
    for (const DataRow& city : row.Rows("cityModels")) {
        // The country's own type has been read by now, and each city is checked against it.
        country.cityModels.push_back(ReadCity(city, country.CountryType));
    }
    return country;
}

bool HasCountry(const std::vector<configs::CountryModel>& countries, int id) {
    return std::ranges::find(countries, id, &configs::CountryModel::id) != countries.end();
}

}  // namespace

std::vector<configs::CountryModel> ReadCountryModels(const DataRow& file) {
    std::vector<configs::CountryModel> countries;
    std::ranges::transform(file.Rows("CountryModels"), std::back_inserter(countries), ReadCountry);
    return countries;
}

std::vector<TierSettings> ReadTiers(const DataRow& file, const std::vector<configs::CountryModel>& countries) {
    std::vector<TierSettings> tiers;
    // The order of these rows is the order on the map, and NumberLevels counts along it.
    for (const DataRow& row : file.Rows("CountiesIds")) {
        const int id = row.Integer("CountryID");
        // NumberLevels looks up the country of every tier and needs to find one, so a tier without
        // one must not get into the list.
        if (!HasCountry(countries, id)) {
            // The map goes on without this country's card.
            engine::Log::Error("There is no CountryData for {} ID! Please, check your settings", id);
            continue;
        }
        tiers.push_back(
            {.CountryID = id, .UseCashOut = row.Flag("UseCashOut"), .CashOutValue = row.Amount("CashOutValue")});
    }
    return tiers;
}

// Applies the same test as ReadTiers, but refuses the row instead of skipping it, and gives
// nothing back.
void RequireCountriesOfTiers(const DataRow& file, const std::vector<configs::CountryModel>& countries) {
    for (const DataRow& row : file.Rows("CountiesIds")) {
        if (const int id = row.Integer("CountryID"); !HasCountry(countries, id)) {
            row.Fail(fmt::format("no row of CountryModels has the id {}, and the map would lose this place", id));
        }
    }
}

}  // namespace core
