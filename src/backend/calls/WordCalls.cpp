#include <algorithm>

#include "backend/calls/Routes.h"
#include "protocol/genius_points.pb.h"

namespace backend {
namespace {

constexpr std::size_t kShortestBonusWord = 3;
constexpr std::size_t kLongestWord = 32;

bool IsSpelledWithLetters(const std::string& word) {
    const auto isLetter = [](char symbol) {
        return (symbol >= 'a' && symbol <= 'z') || (symbol >= 'A' && symbol <= 'Z');
    };
    return !word.empty() && word.size() <= kLongestWord && std::ranges::all_of(word, isLetter);
}

void RequireLevel(int level) {
    Require(level >= 1, Status::InvalidArgument, "Levels are counted from 1.");
}

void Record(Visit& visit, WordKind kind, int level, const std::string& word) {
    RequireLevel(level);
    Require(IsSpelledWithLetters(word), Status::InvalidArgument, "That is not a word.");
    visit.ledger.AddWord(visit.ListOf(kind, level), word);
}

int DailyLevelOf(Day day) {
    const std::chrono::year_month_day date(day);
    return static_cast<int>(static_cast<unsigned>(date.day()) * static_cast<unsigned>(date.month()));
}

// The game books a level word's points itself, because it alone knows how many letters the word opened. A word pays
// once for each player: a level played again, or started without its found words, pays nothing for it.
geniusPoints::ResponseCheckMain CheckMainWord(Visit& visit, const geniusPoints::RequestCheck& request) {
    Record(visit, WordKind::Level, request.level(), request.word());
    const bool isPaidNow = visit.ledger.AddWord(visit.ListOf(WordKind::Paid, request.level()), request.word());
    if (request.islastword() && request.level() == visit.rules.LevelCount()) {
        visit.books.finalLevelSolved = true;
    }

    geniusPoints::ResponseCheckMain answer;
    answer.set_balancegp(visit.books.balances.geniusPoints);
    answer.set_gp_per_letter(isPaidNow ? visit.rules.pointsPerLetter : 0);
    return answer;
}

geniusPoints::ResponseCheck CheckBonusWord(Visit& visit, const geniusPoints::RequestCheck& request) {
    RequireLevel(request.level());
    const std::string& word = request.word();
    const bool isCandidate = word.size() >= kShortestBonusWord && IsSpelledWithLetters(word) &&
                             visit.glossary.IsWord(word) &&
                             !visit.ledger.HasWord(visit.ListOf(WordKind::Level, request.level()), word);

    geniusPoints::ResponseCheck answer;
    if (isCandidate && visit.ledger.AddWord(visit.ListOf(WordKind::Bonus, request.level()), word)) {
        const int points = static_cast<int>(word.size()) * visit.rules.pointsPerBonusLetter;
        visit.books.balances.Credit({Currency::GeniusPoints, points});
        answer.set_balancegp(visit.books.balances.geniusPoints);
    }
    return answer;
}

geniusPoints::DefaultResponse CheckDailyWord(Visit& visit, const geniusPoints::RequestCheckTier& request) {
    Require(request.tierlevel() <= kLastDailyLevel, Status::InvalidArgument, "No day has that level.");
    Record(visit, WordKind::Daily, request.tierlevel(), request.word());
    // Finishing yesterday's level after midnight leaves today's still to be played.
    if (request.islastword() && request.tierlevel() == DailyLevelOf(floor<std::chrono::days>(visit.now))) {
        visit.books.challenge.finishedToday = true;
    }
    return {};
}

// An entry says nothing of where it was found: the game's dictionary joins lists and drops equal entries.
geniusPoints::ResponseGet GetWords(Visit& visit, const geniusPoints::RequestGet& request) {
    const auto kind = static_cast<WordKind>(request.type());
    Require(kind >= WordKind::Level && kind <= WordKind::Daily, Status::InvalidArgument,
            "There is no such type of word.");
    if (kind != WordKind::Bonus || request.level() != 0) {
        RequireLevel(request.level());
    }

    geniusPoints::ResponseGet answer;
    for (const std::string& word : visit.ledger.Words(visit.ListOf(kind, request.level()))) {
        geniusPoints::UserWord& entry = *answer.add_data();
        entry.set_userid(visit.account);
        entry.mutable_word()->set_word(word);
        entry.mutable_word()->set_description(visit.glossary.Describe(word));
    }
    return answer;
}

// Every level can be solved with the letters on its wheel, so none gets another.
geniusPoints::ResponseLetters GetLetter(Visit&, const geniusPoints::RequestLetters&) {
    return {};
}

}  // namespace

void AddWordCalls(Routes& routes) {
    routes.Add(rpc::kCheckMainWord, CheckMainWord);
    routes.Add(rpc::kCheckBonusWord, CheckBonusWord);
    routes.Add(rpc::kCheckDailyWord, CheckDailyWord);
    routes.Add(rpc::kGetWords, GetWords);
    routes.Add(rpc::kGetLetter, GetLetter);
}

}  // namespace backend
