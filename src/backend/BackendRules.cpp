/*
 * Turns the JSON text of the rules into a Rules value, and answers questions about levels from it.
 * Rules::Parse keeps the parsed document while three readers walk through it, each filling its own
 * part of the same Rules. They reach values through Entry, which checks presence, type and range
 * as it reads. The first mismatch throws, so no half-filled Rules reaches the caller.
 */
#include "backend/BackendRules.h"

#include <numeric>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

// Far below 32 bits, so that the sum of a table of such numbers is safe too.
constexpr int kLargestNumber = 10'000'000;
constexpr int kMostLevelsInCity = 1000;
constexpr int kFirstRewardedLevel = 2;

// A place in the rules, which knows its path so that an error can name it.
class Entry {
public:
    Entry(const nlohmann::json& value, std::string path) : _value(value), _path(std::move(path)) {}

    // The check has to come first, because reading a missing key from a const json is undefined.
    // It also refuses a place that is no object, as `contains` is false there. From the root,
    // ["hearts"]["max"] gets the path "/hearts/max".
    Entry operator[](const std::string& key) const {
        Expect(_value.contains(key), fmt::format("an entry \"{}\"", key));
        return {_value[key], _path + "/" + key};
    }

    // The range is compared before the conversion, so 5000000000 is refused rather than cut down
    // to an int. A number written as 2.0 is refused too, since JSON parsing makes it a
    // floating-point value.
    int Number(int least = 0, int most = kLargestNumber) const {
        Expect(_value.is_number_integer() && _value >= least && _value <= most,
               fmt::format("a whole number from {} to {}", least, most));
        return _value.get<int>();
    }

    bool Flag() const {
        Expect(_value.is_boolean(), "true or false");
        return _value.get<bool>();
    }

    // A missing key counts as false, but one that is present must still hold a boolean.
    bool OptionalFlag(const std::string& key) const { return _value.contains(key) && (*this)[key].Flag(); }

    std::string Text() const {
        Expect(_value.is_string(), "a text");
        return _value.get<std::string>();
    }

    // Calls `read` on the items in order. The number of items already read is the index of the
    // next, and becomes the last part of its path: a weight of 0 in the second gift is reported at
    // "/levelGifts/prizes/1/weight". The call inside decltype is never run; it only names the
    // result's type.
    template <class Read>
    auto List(Read read) const {
        Expect(_value.is_array() && !_value.empty(), "a list that is not empty");
        std::vector<decltype(read(*this))> items;
        for (const auto& item : _value) {
            items.push_back(read(Entry(item, fmt::format("{}/{}", _path, items.size()))));
        }
        return items;
    }

    std::vector<std::string> Keys() const {
        Expect(_value.is_object(), "an object");
        std::vector<std::string> keys;
        for (const auto& item : _value.items()) {
            keys.push_back(item.key());
        }
        return keys;
    }

    // The name is looked up here rather than by the caller, so that an unknown one is reported
    // with this entry's path.
    Currency AsCurrency(const std::string& name) const {
        const auto currency = CurrencyNamed(name);
        Expect(currency.has_value(), fmt::format("a currency in place of \"{}\"", name));
        return *currency;
    }

private:
    void Expect(bool condition, const std::string& what) const {
        if (!condition) {
            throw std::runtime_error(
                fmt::format("The backend's rules need {} at {}.", what, _path.empty() ? "the top" : _path));
        }
    }

    // Only a reference, so the parsed document must outlive its entries, as the local one in
    // Rules::Parse does.
    const nlohmann::json& _value;
    std::string _path;
};

Prize ReadPrize(const Entry& entry) {
    return {entry.AsCurrency(entry["currency"].Text()), entry["amount"].Number(1)};
}

// Reads an object whose keys are currency names. Unlike the amount of a single prize, which starts
// at 1, an amount here may be 0.
std::vector<Prize> ReadAmounts(const Entry& entry) {
    std::vector<Prize> amounts;
    for (const auto& name : entry.Keys()) {
        amounts.push_back({entry.AsCurrency(name), entry[name].Number()});
    }
    return amounts;
}

// The weight lies beside the currency and the amount in the same object. As it is at least 1 and a
// list has at least one item, the weights of a list never add up to zero.
Rules::Lot ReadLot(const Entry& entry) {
    return {ReadPrize(entry), entry["weight"].Number(1)};
}

void ReadPlay(const Entry& root, Rules& rules) {
    for (const Prize amount : ReadAmounts(root["startingBalances"])) {
        rules.startingBalances.Credit(amount);
    }
    rules.maxHearts = root["hearts"]["max"].Number(1);
    rules.timePerHeart = std::chrono::seconds(root["hearts"]["secondsEach"].Number(1));
    // No city may be empty: RewardFor divides by these counts.
    rules.cityLevelCounts =
        root["levels"]["inEachCity"].List([](const Entry& city) { return city.Number(1, kMostLevelsInCity); });
    rules.levelReward = root["levels"]["rewardCoins"].Number();
    rules.pointsPerLetter = root["words"]["pointsPerLetter"].Number();
    rules.pointsPerBonusLetter = root["words"]["pointsPerBonusLetter"].Number(1);
    rules.piggyBankPerLevel = root["piggyBank"]["coinsPerLevel"].Number();
    rules.piggyBankCapacity = root["piggyBank"]["capacity"].Number();
}

void ReadPrizes(const Entry& root, Rules& rules) {
    rules.giftForEachLevelUpTo = root["levelGifts"]["eachLevelUpTo"].Number();
    // Zero is allowed, and means that no gifts follow the first run of levels.
    rules.giftEvery = root["levelGifts"]["thenEvery"].Number();
    rules.gifts = root["levelGifts"]["prizes"].List(ReadLot);
    rules.cardsPerDay = root["scratchCards"]["perDay"].Number();
    rules.cardPrizes = root["scratchCards"]["prizes"].List(ReadLot);
    rules.dailyRewards = root["dailyRewards"].List(
        [](const Entry& day) { return Rules::RewardDay{ReadPrize(day), day.OptionalFlag("withDollar")}; });
    rules.trophiesPerDay = root["dailyChallenge"]["trophiesPerDay"].Number();
    rules.tiers = root["dailyChallenge"]["tiers"].List([](const Entry& tier) {
        return Rules::Tier{tier["name"].Text(), tier["trophies"].Number(1), tier["geniusPoints"].Number()};
    });
}

void ReadTrade(const Entry& root, Rules& rules) {
    rules.showAds = root["ads"]["show"].Flag();
    rules.firstInterstitialLevel = root["ads"]["firstInterstitialAfterLevel"].Number(1);
    rules.interstitialEvery = root["ads"]["thenEvery"].Number(1);
    rules.longestAbsenceWithAd = root["ads"]["onReturnWithinSeconds"].Number();
    for (const auto& id : root["products"].Keys()) {
        const Entry product = root["products"][id];
        rules.products[id] = {ReadAmounts(product["contents"]), product.OptionalFlag("removesAds")};
    }
    rules.minCashOut = root["cashOut"]["minCents"].Number(1);
    rules.minPointsOut = root["cashOut"]["minGeniusPoints"].Number(1);
    rules.pointsPerDollar = root["cashOut"]["geniusPointsPerDollar"].Number(1);
}

// Turns the library's own exception into the std::runtime_error that Parse promises, so callers
// need to know only one type.
nlohmann::json ParseJson(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("The backend's rules are not valid JSON: {}", error.what()));
    }
}

}  // namespace

Rules Rules::Parse(std::string_view json) {
    const nlohmann::json document = ParseJson(json);
    const Entry root(document, "");
    Rules rules;
    ReadPlay(root, rules);
    ReadPrizes(root, rules);
    ReadTrade(root, rules);
    return rules;
}

int Rules::LevelCount() const {
    return std::reduce(cityLevelCounts.begin(), cityLevelCounts.end());
}

// Adds up the cities until the total reaches the level, which gives the city that it lies in. The
// remainder is taken of the level's number on the whole map, not of its place in the city: with
// counts of 10 and 20, levels 10 and 20 pay and level 30 does not. Level 1 pays nothing even in a
// city of one level, and neither does a level beyond the last city.
int Rules::RewardFor(int level) const {
    int lastOfCity = 0;
    for (const int count : cityLevelCounts) {
        lastOfCity += count;
        if (level <= lastOfCity) {
            return level >= kFirstRewardedLevel && level % count == 0 ? levelReward : 0;
        }
    }
    return 0;
}

// With 5 and 10 as the two settings, levels 1 to 5 have a gift, then 10, 20 and so on. The test
// for zero must stay ahead of the remainder, which would otherwise divide by it.
bool Rules::HasGift(int level) const {
    return level <= giftForEachLevelUpTo || (giftEvery > 0 && level % giftEvery == 0);
}

}  // namespace backend
