/*
 * Moves amounts into and out of the balances, and translates currencies between codes, names and
 * balance fields. The lookups share one table, so a currency needs a row there before it can be
 * credited, debited or named. Checks come before the write, so a refused amount leaves the balance
 * as it was.
 */
#include "backend/Books.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "backend/Refusal.h"

namespace backend {
namespace {

struct CurrencyRow {
    Currency currency;
    std::string_view name;
    int Balances::* balance;
};

// The piggy bank has no row, so Credit and Debit cannot reach it. A further currency needs a row
// and a larger array size.
constexpr std::array<CurrencyRow, 8> kCurrencies{{
    {Currency::Cash, "REAL_CURRENCY", &Balances::cash},
    {Currency::Coins, "COIN_CURRENCY", &Balances::coins},
    {Currency::Premium, "PREMIUM_CURRENCY", &Balances::premium},
    {Currency::Hearts, "HEART_CURRENCY", &Balances::hearts},
    {Currency::GeniusPoints, "GP_CURRENCY", &Balances::geniusPoints},
    {Currency::LightBulbs, "BOOSTER_LIGHT_BULB", &Balances::lightBulbs},
    {Currency::Targets, "BOOSTER_TARGET", &Balances::targets},
    {Currency::Wands, "BOOSTER_WAND", &Balances::wands},
}};

const CurrencyRow& RowOf(Currency currency) {
    const auto row = std::ranges::find(kCurrencies, currency, &CurrencyRow::currency);
    Require(row != kCurrencies.end(), Status::InvalidArgument, "There is no such currency.");
    return *row;
}

}  // namespace

void Balances::Credit(Prize prize) {
    Require(prize.amount >= 0, Status::InvalidArgument, "An amount cannot be negative.");
    int& balance = this->*RowOf(prize.currency).balance;
    balance = CheckedSum(balance, prize.amount);
}

void Balances::Debit(Prize price) {
    // Without this check a negative price would pass the comparison below and raise the balance.
    Require(price.amount >= 0, Status::InvalidArgument, "An amount cannot be negative.");
    int& balance = this->*RowOf(price.currency).balance;
    Require(balance >= price.amount, Status::FailedPrecondition, "The balance is too low.");
    balance -= price.amount;
}

// The cast accepts any int, and the table then decides: 3 gives Premium, while 9 has no row and is
// refused.
Currency CurrencyOfCode(int code) {
    return RowOf(static_cast<Currency>(code)).currency;
}

std::string NameOf(Currency currency) {
    return std::string(RowOf(currency).name);
}

std::optional<Currency> CurrencyNamed(const std::string& name) {
    const auto row = std::ranges::find(kCurrencies, std::string_view(name), &CurrencyRow::name);
    return row == kCurrencies.end() ? std::nullopt : std::optional(row->currency);
}

int UnconfirmedCash(const Books& books) {
    int sum = 0;
    for (const CashOnCard& cash : books.cashOnCards) {
        sum = CheckedSum(sum, cash.amount);
    }
    return sum;
}

// Added in 64 bits, where two ints cannot overflow: 2147483647 + 1 comes out as 2147483648, which
// fails the range check.
int CheckedSum(int first, int second) {
    const std::int64_t sum = std::int64_t{first} + second;
    Require(std::in_range<std::int32_t>(sum), Status::OutOfRange, "The balance would overflow.");
    return static_cast<int>(sum);
}

}  // namespace backend
