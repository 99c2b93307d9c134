/*
 * Carries one call's books from the ledger and back. Open loads them and applies the time that has
 * passed, the call changes them in memory, and Close saves them if they differ from the copy kept
 * at loading.
 */
#include "backend/calls/Visit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace backend {

int Visit::AccountOf(const Identity& identity) {
    if (const auto known = ledger.FindAccount(identity)) {
        return *known;
    }
    // The account must exist before the identity can be linked to its id. The visit itself is not
    // opened here.
    const int id = ledger.AddAccount(NewBooks(now));
    ledger.Link(identity, id);
    return id;
}

Books Visit::NewBooks(Instant created) const {
    Books fresh{.created = created, .balances = rules.startingBalances, .today = floor<std::chrono::days>(created)};
    if (fresh.balances.hearts < rules.maxHearts) {
        fresh.heartGrowingSince = created;
    }
    return fresh;
}

void Visit::Open(int id) {
    account = id;
    books = _stored = ledger.Load(id);
    // Hearts are brought up to date on each opening, whether or not a new day begins.
    GrowHearts();
    // A clock that is set back does not bring back a day that was played.
    if (const Day day = floor<std::chrono::days>(now); day > books.today) {
        BeginDay(day);
    }
}

void Visit::Authenticate(const std::string& accessToken) {
    const auto caller = ledger.FindSession(accessToken);
    Require(caller.has_value(), Status::Unauthenticated, "The access token is not known.");
    Open(*caller);
}

void Visit::RequireOwn(int userId) const {
    Require(userId == account, Status::PermissionDenied, "That is another player's account.");
}

void Visit::Close() {
    // Account 0 means that no account was opened, so there is nothing to save.
    if (account == 0) {
        return;
    }
    // The call may have spent a heart, which starts the clock, or filled them up, which stops it.
    GrowHearts();
    if (books != _stored) {
        ledger.Save(account, books);
    }
}

void Visit::GrowHearts() {
    int& hearts = books.balances.hearts;
    if (hearts < rules.maxHearts) {
        // A start that lies in the future, after the clock was set back, counts as now, so that
        // growth is never negative.
        const Instant since = std::min(books.heartGrowingSince.value_or(now), now);
        const auto grown = std::min<std::int64_t>((now - since) / rules.timePerHeart, rules.maxHearts - hearts);
        hearts += static_cast<int>(grown);
        books.heartsGrown =
            static_cast<int>(std::min<std::int64_t>(books.heartsGrown + grown, std::numeric_limits<int>::max()));
        // Moves the start by whole hearts only, which keeps the remainder. At 30 minutes a heart,
        // 70 minutes give 2 hearts and leave 10 minutes toward the third.
        books.heartGrowingSince = since + grown * rules.timePerHeart;
    }
    if (hearts >= rules.maxHearts) {
        books.heartGrowingSince.reset();
    }
}

void Visit::BeginDay(Day day) {
    books.today = day;
    books.cardsDrawnToday = 0;
    books.rewardCollectedToday = false;
    // The row of daily rewards starts over only on the day after its last one was collected.
    if (books.rewardDaysCollected >= std::ssize(rules.dailyRewards)) {
        books.rewardDaysCollected = 0;
    }
    books.challenge.trophiesToday = 0;
    books.challenge.finishedToday = false;
    if (books.challenge.tiersFilled >= std::ssize(rules.tiers)) {
        books.challenge = {};
    }
    ledger.ForgetWordsUpTo(ListOf(WordKind::Daily, kLastDailyLevel));
}

}  // namespace backend
