/*
 * Turns books into JSON text and back, with a serializer for time points and one for an optional
 * instant that the field lists below rely on.
 */
#include "backend/ledger/BooksText.h"

#include <nlohmann/json.hpp>

// A time is stored as the bare count of its duration's ticks since the epoch. The unit is not
// written down, so a change of the duration type would give stored numbers another meaning.
template <class Duration>
struct nlohmann::adl_serializer<std::chrono::sys_time<Duration>> {
    static void to_json(json& stored, const std::chrono::sys_time<Duration>& time) {
        stored = time.time_since_epoch().count();
    }
    static void from_json(const json& stored, std::chrono::sys_time<Duration>& time) {
        time = std::chrono::sys_time<Duration>(Duration(stored.get<typename Duration::rep>()));
    }
};

// An instant that is not set is stored as null and read back as not set, which keeps it apart from
// the epoch, stored as 0.
template <>
struct nlohmann::adl_serializer<std::optional<backend::Instant>> {
    static void to_json(json& stored, const std::optional<backend::Instant>& time) {
        stored = time ? json(*time) : json();
    }
    static void from_json(const json& stored, std::optional<backend::Instant>& time) {
        time = stored.is_null() ? std::nullopt : std::optional(stored.get<backend::Instant>());
    }
};

namespace backend {

// The member names are the JSON keys. A renamed member no longer finds its stored value and
// silently reads as its default, and a member left out of the list is not stored.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Balances, cash, coins, premium, hearts, geniusPoints, lightBulbs,
                                                targets, wands, piggyBank)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Ticket, currency, amount, method, email, status, created)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CashOnCard, amount, forfeitable)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyChallenge, tiersFilled, trophies, trophiesToday, finishedToday)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Books, created, balances, heartGrowingSince, heartsGrown, cashOnCards,
                                                tickets, levelsCompleted, levelPaidFor, levelInPlay, giftDue,
                                                finalLevelSolved, tutorialStep, adsDisabled, interstitialsSeen,
                                                rewardedVideosSeen, today, cardsDrawnToday, rewardCollectedToday,
                                                rewardDaysCollected, challenge)

std::string ToText(const Books& books) {
    return nlohmann::json(books).dump();
}

// Text that is not JSON, or a field of the wrong type, throws. The ledger relies on this to find
// unreadable books when it opens.
Books BooksFromText(const std::string& text) {
    return nlohmann::json::parse(text).get<Books>();
}

}  // namespace backend
