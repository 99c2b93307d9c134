/*
 * Holds the built-in backend rules against the game's own data files, and checks that a faulty
 * rule is reported with its place. The first two tests parse kDefaultRules and compare the result
 * with map.json and balance.json, so a change on one side alone fails here. The last one patches
 * one mistake at a time into the same defaults and looks for its path in the error.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/BackendRules.h"
#include "backend/Defaults.h"

namespace backend {
namespace {

// The path is joined from adjacent string literals, so QUILLORY_SOURCE_DIR must be a literal
// itself. A file that cannot be opened ends in a parse error.
nlohmann::json ReadData(const std::string& name) {
    return nlohmann::json::parse(std::ifstream(QUILLORY_SOURCE_DIR "/data/" + name));
}

TEST(BackendRules, HaveTheCitiesOfTheGamesMap) {
    const auto map = ReadData("map.json");
    // The route names its countries by id, so the cities are indexed first and then collected in
    // the order of the stops. The comparison depends on that order, and a stop with an unknown id
    // throws.
    std::map<int, nlohmann::json> citiesOfCountry;
    for (const auto& country : map.at("CountryModels")) {
        citiesOfCountry[country.at("id")] = country.at("cityModels");
    }
    std::vector<int> levelCounts;
    for (const auto& stop : map.at("CountiesIds")) {
        for (const auto& city : citiesOfCountry.at(stop.at("CountryID"))) {
            levelCounts.push_back(city.at("LevelsCount"));
        }
    }
    EXPECT_EQ(Rules::Parse(kDefaultRules).cityLevelCounts, levelCounts);
}

TEST(BackendRules, BookWhatTheGameShows) {
    const auto shown = ReadData("balance.json");
    const Rules rules = Rules::Parse(kDefaultRules);
    EXPECT_EQ(shown.at("completeLevel"), rules.levelReward);
    EXPECT_EQ(shown.at("GPRewardForOneLetter"), rules.pointsPerLetter);
    EXPECT_EQ(shown.at("minGpSumForConvert"), rules.minPointsOut);

    // The daily reward's popup adds no other prize to the counters.
    for (const auto& day : rules.dailyRewards) {
        EXPECT_THAT(day.prize.currency, testing::AnyOf(Currency::Coins, Currency::Hearts, Currency::GeniusPoints));
    }
    EXPECT_EQ(rules.products.size(), 10u);
    for (const auto& [id, product] : rules.products) {
        // This works in both directions: a product without "no_ads" in its id must not remove ads
        // either.
        EXPECT_EQ(product.removesAds, id.find("no_ads") != std::string::npos) << id;
    }
}

TEST(BackendRules, AMistakeIsReportedWithItsPlace) {
    // In a merge patch null deletes the key, so the first case tests a missing section. Arrays are
    // replaced whole, so /levels/inEachCity/1 points at the 0 in the patch. 4294967297 is 2^32 + 1
    // and would turn into a plausible 1 if it were cut to 32 bits.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"hearts": null})", "\"hearts\""},
        {R"({"hearts": {"secondsEach": 0}})", "/hearts/secondsEach"},
        {R"({"levels": {"rewardCoins": "many"}})", "/levels/rewardCoins"},
        {R"({"levels": {"rewardCoins": 4294967297}})", "/levels/rewardCoins"},
        {R"({"levels": {"inEachCity": [5, 0]}})", "/levels/inEachCity/1"},
        {R"({"dailyRewards": []})", "/dailyRewards"},
        {R"({"startingBalances": {"GOLD": 1}})", "GOLD"},
    };
    for (const auto& [patch, place] : cases) {
        auto rules = nlohmann::json::parse(kDefaultRules);
        rules.merge_patch(nlohmann::json::parse(patch));
        EXPECT_THAT([&] { Rules::Parse(rules.dump()); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(place)));
    }
    // The JSON library's own exceptions do not derive from std::runtime_error, so Parse has to
    // translate a syntax error.
    EXPECT_THROW(Rules::Parse("{"), std::runtime_error);
}

}  // namespace
}  // namespace backend
