#include <algorithm>

#include "backend/calls/Routes.h"
#include "protocol/crossword.pb.h"

namespace backend {
namespace {

// The words of every completed level go, not only of the one that starts: the game builds the next
// level behind the win popup, and asks for its words, before it starts that level here.
void EmptyCompletedLevels(Visit& visit) {
    Books& books = visit.books;
    const int lastSolved = books.levelsCompleted + (books.finalLevelSolved ? 1 : 0);
    visit.ledger.ForgetWordsUpTo(visit.ListOf(WordKind::Level, lastSolved));
    books.finalLevelSolved = false;
}

crossword::ResponseStartLevelDto StartLevel(Visit& visit, const crossword::RequestStartLevelDto& request) {
    Books& books = visit.books;
    const int level = request.level();
    Require(level >= 1, Status::InvalidArgument, "Levels are counted from 1.");
    Require(level - 1 <= books.levelsCompleted, Status::FailedPrecondition, "The level is still locked.");

    const bool costsHeart = level > books.levelsCompleted && level != books.levelPaidFor;
    if (costsHeart) {
        Require(books.balances.hearts > 0, Status::FailedPrecondition, "A new level needs a heart.");
        books.balances.Debit({Currency::Hearts, 1});
        books.levelPaidFor = level;
    }
    books.levelInPlay = level;
    EmptyCompletedLevels(visit);

    crossword::ResponseStartLevelDto answer;
    answer.set_id(visit.account);
    answer.set_target(visit.account);
    answer.set_level(books.levelsCompleted);
    answer.set_maxlevelcounter(visit.rules.LevelCount());
    answer.set_balanceheart(books.balances.hearts);
    answer.set_isnewlevel(costsHeart);
    return answer;
}

void CountLevel(Books& books, const Rules& rules) {
    const int level = ++books.levelsCompleted;
    books.giftDue = rules.HasGift(level);
    books.finalLevelSolved = false;
    books.balances.Credit({Currency::Coins, rules.RewardFor(level)});
    const int room = std::max(0, rules.piggyBankCapacity - books.balances.piggyBank);
    books.balances.piggyBank += std::min(room, rules.piggyBankPerLevel);
}

// The request names no level. It means the one started last, which makes a second call harmless.
crossword::ResponseIncrementCrosswordLevelDto IncrementLevelCounter(Visit& visit, const crossword::JwtAuth&) {
    Books& books = visit.books;
    if (books.levelInPlay - 1 == books.levelsCompleted) {
        CountLevel(books, visit.rules);
    }

    crossword::ResponseIncrementCrosswordLevelDto answer;
    answer.set_ispiggybankfull(visit.IsPiggyBankFull());
    answer.set_balancepiggybank(books.balances.piggyBank);
    answer.set_maxamountpiggybank(visit.rules.piggyBankCapacity);
    return answer;
}

}  // namespace

void AddLevelCalls(Routes& routes) {
    routes.Add(rpc::kStartLevel, StartLevel);
    routes.Add(rpc::kIncrementLevelCounter, IncrementLevelCounter);
}

}  // namespace backend
