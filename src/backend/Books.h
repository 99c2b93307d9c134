#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace backend {

using Instant = std::chrono::sys_time<std::chrono::milliseconds>;
using Day = std::chrono::sys_days;

// The numbers are the currency codes of the wire.
enum class Currency { Cash = 1, Coins, Premium, Hearts, GeniusPoints, LightBulbs, Targets, Wands };

struct Prize {
    Currency currency = Currency::Coins;
    int amount = 0;

    bool operator==(const Prize&) const = default;
};

struct Balances {
    int cash = 0;  // In cents.
    int coins = 0;
    int premium = 0;
    int hearts = 0;
    int geniusPoints = 0;
    int lightBulbs = 0;
    int targets = 0;
    int wands = 0;
    int piggyBank = 0;

    // These refuse a negative amount, an overflow and an overdraft.
    void Credit(Prize prize);
    void Debit(Prize price);

    bool operator==(const Balances&) const = default;
};

// A request to be paid out. Nothing here ever pays, so it stays open.
struct Ticket {
    static constexpr int kOpen = 1;

    Currency currency = Currency::Cash;
    int amount = 0;
    int method = 1;
    std::string email;
    int status = kOpen;
    Instant created;

    bool operator==(const Ticket&) const = default;
};

// Cash won on a card, waiting for `confirm`. The player forfeits a daily card by closing it, which nothing tells the
// backend, so its cash waits only until the next card or gift is handed out; a gift's waits for a confirm.
struct CashOnCard {
    int amount = 0;
    bool forfeitable = false;

    bool operator==(const CashOnCard&) const = default;
};

struct DailyChallenge {
    int tiersFilled = 0;
    int trophies = 0;  // In the tier being filled.
    int trophiesToday = 0;
    bool finishedToday = false;

    bool operator==(const DailyChallenge&) const = default;
};

// All that the backend knows of one account, apart from its found words and its purchases.
struct Books {
    Instant created;
    Balances balances;
    std::optional<Instant> heartGrowingSince;  // Empty while the hearts are full.
    int heartsGrown = 0;                       // All that the clock has given, so that an audit can tell them apart.
    std::vector<CashOnCard> cashOnCards;
    std::vector<Ticket> tickets;

    int levelsCompleted = 0;
    int levelPaidFor = 0;
    int levelInPlay = 0;
    bool giftDue = false;
    bool finalLevelSolved = false;  // The game never has the last level of the map counted.
    int tutorialStep = 0;

    bool adsDisabled = false;
    int interstitialsSeen = 0;
    int rewardedVideosSeen = 0;

    Day today;  // The UTC date to which the fields that say "today" belong.
    int cardsDrawnToday = 0;
    bool rewardCollectedToday = false;
    int rewardDaysCollected = 0;  // Of the running series.
    DailyChallenge challenge;

    bool operator==(const Books&) const = default;
};

// All the cash on cards that the next `confirm` books.
int UnconfirmedCash(const Books& books);

// Refuses a code that names no currency.
Currency CurrencyOfCode(int code);

// The name by which the game and the rules know a currency, such as "COIN_CURRENCY".
std::string NameOf(Currency currency);
std::optional<Currency> CurrencyNamed(const std::string& name);

// Refuses a sum that the wire's 32 bits cannot carry.
int CheckedSum(int first, int second);

}  // namespace backend
