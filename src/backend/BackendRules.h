#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Books.h"

namespace backend {

// The economy, as data/backend.json sets it.
struct Rules {
    // A prize that is drawn with a chance in proportion to its weight.
    struct Lot {
        Prize prize;
        int weight = 0;
    };
    struct RewardDay {
        Prize prize;
        bool withDollar = false;
    };
    struct Tier {
        std::string name;
        int trophies = 0;
        int geniusPoints = 0;
    };
    struct Product {
        std::vector<Prize> contents;
        bool removesAds = false;
    };

    Balances startingBalances;
    int maxHearts = 0;
    std::chrono::seconds timePerHeart{};

    std::vector<int> cityLevelCounts;
    int levelReward = 0;
    int pointsPerLetter = 0;
    int pointsPerBonusLetter = 0;
    int piggyBankPerLevel = 0;
    int piggyBankCapacity = 0;

    int giftForEachLevelUpTo = 0;
    int giftEvery = 0;
    std::vector<Lot> gifts;
    int cardsPerDay = 0;
    std::vector<Lot> cardPrizes;
    std::vector<RewardDay> dailyRewards;
    int trophiesPerDay = 0;
    std::vector<Tier> tiers;

    bool showAds = false;
    int firstInterstitialLevel = 0;
    int interstitialEvery = 0;
    int longestAbsenceWithAd = 0;  // In seconds.

    std::map<std::string, Product> products;
    int minCashOut = 0;  // In cents.
    int minPointsOut = 0;
    int pointsPerDollar = 0;

    // Throws std::runtime_error, naming the entry that is missing or wrong.
    static Rules Parse(std::string_view json);

    int LevelCount() const;

    // The coins that the win popup shows for the first completion of a level.
    int RewardFor(int level) const;
    bool HasGift(int level) const;
};

}  // namespace backend
