#pragma once

#include <algorithm>
#include <random>
#include <string>

#include "backend/BackendRules.h"
#include "backend/Books.h"
#include "backend/ledger/Ledger.h"
#include "backend/words/Glossary.h"

namespace backend {

// The highest level number of the daily challenge: the 31st day times the 12th month.
inline constexpr int kLastDailyLevel = 372;

// All that one call works with: the rules, the moment, and the caller's books, brought up to date.
class Visit {
public:
    Visit(const Rules& houseRules, const Glossary& words, Ledger& store, std::mt19937_64& dice, Instant moment)
        : rules(houseRules), glossary(words), ledger(store), random(dice), now(moment) {}

    // Opens a new account for an identity that has none.
    int AccountOf(const Identity& identity);
    Books NewBooks(Instant created) const;

    void Open(int id);
    void Authenticate(const std::string& accessToken);
    void RequireOwn(int userId) const;
    void Close();

    int CardsLeftToday() const { return std::max(0, rules.cardsPerDay - books.cardsDrawnToday); }
    bool IsPiggyBankFull() const { return books.balances.piggyBank >= rules.piggyBankCapacity; }
    WordList ListOf(WordKind kind, int level) const { return {account, kind, level}; }

    // Fills a message of any package that carries the nine balances.
    template <class Snapshot>
    Snapshot BalancesAs() const {
        Snapshot snapshot;
        snapshot.set_balancereal(books.balances.cash);
        snapshot.set_balancecoin(books.balances.coins);
        snapshot.set_balancepremium(books.balances.premium);
        snapshot.set_balanceheart(books.balances.hearts);
        snapshot.set_balancegp(books.balances.geniusPoints);
        snapshot.set_balanceboosterlightbulb(books.balances.lightBulbs);
        snapshot.set_balanceboostertarget(books.balances.targets);
        snapshot.set_balanceboosterwand(books.balances.wands);
        snapshot.set_balancepiggybank(books.balances.piggyBank);
        return snapshot;
    }

    const Rules& rules;
    const Glossary& glossary;
    Ledger& ledger;
    std::mt19937_64& random;
    const Instant now;

    int account = 0;
    Books books;

private:
    void GrowHearts();
    void BeginDay(Day day);

    Books _stored;
};

}  // namespace backend
