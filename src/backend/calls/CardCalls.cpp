/*
 * Draws prizes for level gifts and daily scratch cards and hands them out. Both go through
 * HandOut, which credits a prize at once or, if it is cash, notes it in cashOnCards until
 * ConfirmCash credits it. The answer carries the prize with the balances after it, and a daily
 * card also gets the cells to scratch.
 */
#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "backend/calls/Routes.h"
#include "protocol/scratch_card.pb.h"

namespace backend {
namespace {

using Card = scratchCard::ResponseScratchCardDto;
using Snapshot = scratchCard::ResponseUserBalanceDto;

constexpr std::size_t kCells = 9;
constexpr std::size_t kWinningCells = 3;

// Weights are relative and need not add up to 1: weights 1 and 3 give chances of 25 and 75
// percent. The list must not be empty, as some index is returned in any case.
Prize Draw(const std::vector<Rules::Lot>& lots, std::mt19937_64& random) {
    std::vector<double> weights;
    std::ranges::transform(lots, std::back_inserter(weights), &Rules::Lot::weight);
    return lots[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random)].prize;
}

enum class Kind { LevelGift, DailyCard };

// Cash waits until the game confirms it. Every other prize is booked as it is handed out. A daily card that is still
// unconfirmed when another card or gift comes has been closed unscratched.
Card HandOut(Visit& visit, Prize prize, Kind kind) {
    // Cash from a level gift is not forfeitable and stays until it is confirmed.
    std::erase_if(visit.books.cashOnCards, &CashOnCard::forfeitable);
    if (prize.currency == Currency::Cash) {
        (void)CheckedSum(UnconfirmedCash(visit.books), prize.amount);
        visit.books.cashOnCards.push_back({.amount = prize.amount, .forfeitable = kind == Kind::DailyCard});
    } else {
        visit.books.balances.Credit(prize);
    }
    Card card;
    card.set_currency(static_cast<int>(prize.currency));
    card.set_amount(prize.amount);
    *card.mutable_userbalance() = visit.BalancesAs<Snapshot>();
    return card;
}

// Three cells show the prize, and no other prize shows more than twice.
std::vector<Prize> LayOutCells(Prize prize, const std::vector<Rules::Lot>& lots, std::mt19937_64& random) {
    std::vector<Prize> cells;
    for (const Rules::Lot& lot : lots) {
        // Skips the prize itself and lots that repeat one already laid out, which would otherwise
        // show up more than twice.
        if (lot.prize != prize && std::ranges::count(cells, lot.prize) == 0) {
            cells.insert(cells.end(), kWinningCells - 1, lot.prize);
        }
    }
    std::ranges::shuffle(cells, random);
    // Five distinct prizes give 8 losing cells, cut to 6 and then filled up to 9 with the winner.
    // It takes three other prizes to fill those 6; with fewer, the winner takes more than three
    // cells.
    cells.resize(std::min(cells.size(), kCells - kWinningCells));
    cells.resize(kCells, prize);
    // Without this second shuffle the winning cells would be the last three.
    std::ranges::shuffle(cells, random);
    return cells;
}

Card GetLevelGift(Visit& visit, const scratchCard::JwtAuth&) {
    // Reading the mark also clears it, so a second request gets an empty card.
    return std::exchange(visit.books.giftDue, false)
               ? HandOut(visit, Draw(visit.rules.gifts, visit.random), Kind::LevelGift)
               : Card();
}

// With none left today, the answer is a card without cells, which wins nothing.
Card GetDailyCard(Visit& visit, const scratchCard::JwtAuth&) {
    if (visit.CardsLeftToday() <= 0) {
        return {};
    }
    ++visit.books.cardsDrawnToday;
    const Prize prize = Draw(visit.rules.cardPrizes, visit.random);
    Card card = HandOut(visit, prize, Kind::DailyCard);
    for (const Prize cell : LayOutCells(prize, visit.rules.cardPrizes, visit.random)) {
        card.add_payload(fmt::format("{}:{}", NameOf(cell.currency), cell.amount));
    }
    return card;
}

scratchCard::ResponseCountDto GetDailyCardCount(Visit& visit, const scratchCard::RequestGetDailyScratchCardCountDto&) {
    scratchCard::ResponseCountDto answer;
    answer.set_count(visit.CardsLeftToday());
    return answer;
}

Snapshot ConfirmCash(Visit& visit, const scratchCard::JwtAuth&) {
    // The sum is taken before the list is cleared. A repeated confirmation finds the list empty
    // and adds nothing.
    visit.books.balances.Credit({Currency::Cash, UnconfirmedCash(visit.books)});
    visit.books.cashOnCards.clear();
    return visit.BalancesAs<Snapshot>();
}

}  // namespace

void AddCardCalls(Routes& routes) {
    routes.Add(rpc::kGetLevelGift, GetLevelGift);
    routes.Add(rpc::kGetDailyCard, GetDailyCard);
    routes.Add(rpc::kGetDailyCardCount, GetDailyCardCount);
    routes.Add(rpc::kConfirmCash, ConfirmCash);
}

}  // namespace backend
