/*
 * Checks how levels are laid out over cities and countries, first on a small map and then on the
 * shipped one. FlagsOnMapSettings reads the map and lays the tiers one after another;
 * MapDataHolder is built from it and answers by level number. Many checks compare addresses, so
 * two lookups have to lead to the same object and not to equal copies.
 */
#include <QFile>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/map/MapDataHolder.h"
#include "core/map/MapFixture.h"
#include "core/map/MapRows.h"
#include "support/engine/LogCapture.h"

namespace core {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(MapDataHolder, NumbersTheLevelsThroughCitiesAndCountriesInTierOrder) {
    const FlagsOnMapSettings settings(RowOf(SmallMap()));
    const MapDataHolder map(settings);
    struct Case {
        int level;
        FlagCityType city;
        int cityStep;
        int countryStep;
        bool opensCountry;
    };
    // The cities have 5, 3 and 4 levels, so they end at 5, 8 and 12. The step in a city starts
    // again at each city, the one in a country only at the next country: level 6 is step 1 and
    // step 6. Only level 8 has a new country after it; behind level 12 the map ends.
    const Case cases[] = {
        {1, FlagCityType::FRANCE_CITY_1, 1, 1, false}, {5, FlagCityType::FRANCE_CITY_1, 5, 5, false},
        {6, FlagCityType::FRANCE_CITY_2, 1, 6, false}, {8, FlagCityType::FRANCE_CITY_2, 3, 8, true},
        {9, FlagCityType::PERCIA_CITY_1, 1, 1, false}, {12, FlagCityType::PERCIA_CITY_1, 4, 4, false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.level);
        const CityData* city = map.TryGetCityDataByLevel(expected.level);
        ASSERT_NE(city, nullptr);
        EXPECT_EQ(city->TypeCity, expected.city);
        EXPECT_EQ(city->CurrentStepProgressInCity(expected.level), expected.cityStep);
        EXPECT_EQ(map.TryGetCountryByLevel(expected.level)->CurrentStepProgressInCountry(expected.level),
                  expected.countryStep);
        EXPECT_EQ(map.TryGetNextLevelInNewCountry(expected.level),
                  expected.opensCountry ? &map.TiersData()[1] : nullptr);

        EXPECT_EQ(settings.GetCityDataFromLevel(expected.level), settings.GetCityDataFromType(expected.city));
        EXPECT_EQ(&settings.GetCountryDataFromLevel(expected.level),
                  settings.GetCountryDataFromType(city->TypeCountry));
        EXPECT_EQ(settings.CheckNextLevelInNewCountry(expected.level),
                  expected.opensCountry ? &settings.CountryMap[1] : nullptr);
    }
}

TEST(MapDataHolder, ALevelOffTheMapIsNowhere) {
    const test::LogCapture log;
    const FlagsOnMapSettings settings(RowOf(SmallMap()));
    const MapDataHolder map(settings);
    // Just outside either end, as the last level is 12. The holder answers with null where the
    // settings throw.
    for (const int level : {-1, 0, 13}) {
        EXPECT_EQ(map.TryGetCountryByLevel(level), nullptr);
        EXPECT_EQ(map.TryGetCityDataByLevel(level), nullptr);
        EXPECT_EQ(map.TryGetNextLevelInNewCountry(level), nullptr);
        EXPECT_THAT([&] { settings.GetCountryDataFromLevel(level); },
                    ThrowsMessage<std::runtime_error>("[FlagsOnMapSettings] Country with city:  was not found"));
    }
    // The second city starts at level 6, so level 3 gives 3 - 6 + 1 = -2, which is logged but
    // neither refused nor clamped.
    EXPECT_EQ(map.TryGetCityDataByLevel(6)->CurrentStepProgressInCity(3), -2);
    EXPECT_TRUE(log.Has("There is no Configs.FlagsOnMap.Data.CountryData with level 13!"));
    EXPECT_TRUE(log.Has("[CityData] Level number: 3 out of range city progress"));
    EXPECT_EQ(settings.GetCountryDataFromType(FlagCountryType::CUBA), nullptr);
}

TEST(FlagsOnMapSettings, ATierOfNoCountryIsLeftOffTheMapButRefusedToATool) {
    const test::LogCapture log;
    nlohmann::json map = SmallMap();
    // The second tier now names an id that no country has. The constructor logs that and goes on
    // with the rest, while RequireCountriesOfTiers throws for the same data.
    map["/CountiesIds/1/CountryID"_json_pointer] = 9;
    const FlagsOnMapSettings settings(RowOf(map));
    EXPECT_THAT(settings.GetCountriesTiers(), testing::ElementsAre(testing::Field(&TierSettings::CountryID, 1)));
    EXPECT_TRUE(log.Has("There is no CountryData for 9 ID! Please, check your settings"));
    EXPECT_THAT([&] { RequireCountriesOfTiers(RowOf(map), settings.GetCountriesModels()); },
                ThrowsMessage<DataError>(HasSubstr("CountiesIds row 2: no row of CountryModels has the id 9")));
    EXPECT_NO_THROW(RequireCountriesOfTiers(RowOf(SmallMap()), settings.GetCountriesModels()));
}

TEST(FlagsOnMapSettings, AddLevelsAppendsEveryCountryInRowOrder) {
    FlagsOnMapSettings settings(RowOf(SmallMap()));
    settings.AddLevels();
    // The rows of countries stand in the order 2, 1 while the tiers run 1, 2, so the appended pair
    // is 2, 1. Appended tiers have no cash-out and end in 0, even for country 2, whose first tier
    // has 250.
    const auto tier = [](int id, bool cashOut) { return testing::FieldsAre(id, cashOut, cashOut ? 250 : 0); };
    EXPECT_THAT(settings.GetCountriesTiers(),
                testing::ElementsAre(tier(1, false), tier(2, true), tier(2, false), tier(1, false)));

    // Persia now has two places, and the first of them answers for both.
    const MapDataHolder map(settings);
    // Level 12 used to be the last of the map. Now a country follows it, and the tier at index 1
    // comes back, not the one at 2.
    EXPECT_EQ(map.TryGetNextLevelInNewCountry(12), &map.TiersData()[1]);
}

TEST(FlagsOnMapSettings, NamesTheFileTheRowAndTheReasonOfAMistake) {
    const std::tuple<std::string, nlohmann::json, std::string> cases[] = {
        {"/CountiesIds/0/UseCashOut", 1, R"(CountiesIds row 1: "UseCashOut" must be true or false)"},
        {"/CountryModels/1/cityModels/1/LevelsCount", 0,
         R"(CountryModels row 2, cityModels row 2: "LevelsCount" must be at least 1)"},
        {"/CountryModels/0/cityModels/0/TypeCountry", "CUBA", "must be the country that lists the city"},
        {"/CountryModels/0/CountryType", "ATLANTIS", R"("ATLANTIS" is no FlagCountryType)"},
        {"/CountryModels/0", 3, "CountryModels row 1: must be an object"},
    };
    // Each case puts a single mistake into a fresh map. The pointers count from 0 and the messages
    // from 1, so cityModels/1 is reported as row 2.
    for (const auto& [pointer, value, message] : cases) {
        nlohmann::json map = SmallMap();
        map[nlohmann::json::json_pointer(pointer)] = value;
        EXPECT_THAT([&] { FlagsOnMapSettings{RowOf(map)}; }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST(ShippedMap, HasEveryCityWithItsPicturesAndARewardAtItsEnd) {
    const FlagsOnMapSettings settings;
    const auto ships = [](const std::string& picture) {
        return QFile::exists(engine::Assets::PathOf(QString::fromStdString(picture)));
    };
    EXPECT_EQ(settings.CountryMap.size(), 14);
    for (const configs::CountryModel& country : settings.GetCountriesModels()) {
        EXPECT_TRUE(ships(country.FlagIcon.reference) && ships(country.BgBlockedOnListMap.reference)) << country.id;
    }
    int number = 0;
    // The remainder below is a rule for the shipped map only: the small map's second city has 3
    // levels and ends at 8, which leaves 2.
    for (const CityData& city : settings.CityMap) {
        // The types have to run from 1 without a gap in map order, so the last number is also the
        // count of cities.
        EXPECT_EQ(static_cast<int>(city.TypeCity), ++number);
        EXPECT_TRUE(ships(city.BackgroundReference)) << city.BackgroundReference;
        // A level pays coins when its number is a multiple of its city's level count.
        EXPECT_EQ(city.FinishLevel() % city.LevelsCount, 0) << city.BackgroundReference;
    }
    EXPECT_EQ(number, 67);
    // The list of countries has a look of its own for those that end here.
    for (const int level : {180, 520}) {
        // A changed level count in an earlier city shifts the ends of the countries after it, and
        // then these numbers no longer fit.
        EXPECT_EQ(settings.GetCountryDataFromLevel(level).FinishLevel, level);
    }
}

}  // namespace
}  // namespace core
