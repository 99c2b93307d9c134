/*
 * Sends the calls about words, tiers and crossword levels. Most methods fill a request, send it
 * with Ask and leave the answer to Deliver, which runs the hearer's callbacks. Calls that check a
 * word, charge, or start or count a level also pass BalancesInDoubt, while those that fetch lists,
 * letters or tiers do not. The word lists share one rpc and differ by the type number in the
 * request. The tiers are the exception: they are fetched once, kept sorted on the client and
 * returned as a task.
 */
#include <QString>
#include <algorithm>

#include "core/gateway/BackendLink.h"
#include "core/gateway/Client.h"

namespace core {
namespace {

using Words = Rpcs<geniusPoints::GeniusPointsService>;
using Tiers = Rpcs<geniusPoints::TiersService>;
using Levels = Rpcs<crossword::CrosswordService>;

constexpr int kShortestBonusWord = 3;
// Sent as the level when the dictionary is asked for without naming one.
constexpr int kEveryLevel = 0;

// These numbers are sent as the request's type, so changing one changes which list the backend is
// asked for.
enum class WordList { Level = 1, Bonus = 2, DailyChallenge = 3 };

bool MayBeBonusWord(const std::string& word) {
    const QString text = QString::fromStdString(word);
    // QString counts UTF-16 units, not bytes: a word of two Cyrillic letters takes four bytes in
    // UTF-8 but has size 2 and is turned down. Three spaces pass the length test and fail the
    // trimmed one.
    return text.size() >= kShortestBonusWord && !text.trimmed().isEmpty();
}

geniusPoints::RequestCheck CheckRequest(const std::string& word, int level, bool isLast) {
    geniusPoints::RequestCheck request;
    request.set_word(word);
    request.set_level(level);
    request.set_islastword(isLast);
    return request;
}

engine::Task<geniusPoints::ResponseGet> AskForWords(BackendLink& link, WordList list, int level) {
    geniusPoints::RequestGet request;
    request.set_type(static_cast<int>(list));
    request.set_level(level);
    return link.Ask(&Words::get, request);
}

}  // namespace

void Client::CheckWord(Hearer life, const std::string& word, int level, Callback<geniusPoints::ResponseCheck> callback,
                       OnFailure onFailure) {
    // A word that is ruled out here sends nothing and runs neither callback, so a caller must not
    // wait for one.
    if (MayBeBonusWord(word)) {
        Deliver(Life(), _link->Ask(&Words::check, CheckRequest(word, level, false)), ReplyTo(life, callback, onFailure),
                BalancesInDoubt());
    }
}

void Client::CheckMainWord(Hearer life, const std::string& word, int level, bool isLast,
                           Callback<geniusPoints::ResponseCheckMain> callback, OnFailure onFailure) {
    // Unlike CheckWord, this sends a word of any length, and passes on whether it is the last one.
    Deliver(Life(), _link->Ask(&Words::checkMain, CheckRequest(word, level, isLast)),
            ReplyTo(life, callback, onFailure), BalancesInDoubt());
}

void Client::CheckDailyChallengeMainWord(Hearer life, const std::string& word, int level, bool isLast, Action callback,
                                         OnFailure onFailure) {
    // The daily challenge has its own request, in which the level travels as the tier level. The
    // callback takes no parameter, so Reply::Succeed calls it without the answer.
    geniusPoints::RequestCheckTier request;
    request.set_word(word);
    request.set_tierlevel(level);
    request.set_islastword(isLast);
    Deliver(Life(), _link->Ask(&Words::checkTier, request), ReplyTo(life, callback, onFailure), BalancesInDoubt());
}

void Client::GetDailyChallengeMainWords(Hearer life, int level, Callback<geniusPoints::ResponseGet> callback,
                                        OnFailure onFailure) {
    Deliver(Life(), AskForWords(*_link, WordList::DailyChallenge, level), ReplyTo(life, callback, onFailure));
}

void Client::GetMainWords(Hearer life, int level, Callback<geniusPoints::ResponseGet> callback, OnFailure onFailure) {
    // CatchAll ends a failure once onFailure has heard it. The other two word lists use the plain
    // pattern, which also fails the task.
    Deliver(Life(), AskForWords(*_link, WordList::Level, level), ReplyTo(life, callback, onFailure),
            FailurePattern::CatchAll);
}

void Client::GetDictionary(Hearer life, Callback<geniusPoints::ResponseGet> callback, OnFailure onFailure) {
    GetDictionaryByLevel(life, kEveryLevel, callback, onFailure);
}

void Client::GetDictionaryByLevel(Hearer life, int level, Callback<geniusPoints::ResponseGet> callback,
                                  OnFailure onFailure) {
    Deliver(Life(), AskForWords(*_link, WordList::Bonus, level), ReplyTo(life, callback, onFailure));
}

void Client::GetAdditionalLetter(Hearer life, int level, const std::string& letters,
                                 Callback<geniusPoints::ResponseLetters> callback, OnFailure onFailure) {
    geniusPoints::RequestLetters request;
    request.set_level(level);
    request.set_letters(letters);
    Deliver(Life(), _link->Ask(&Words::letters, request), ReplyTo(life, callback, onFailure), FailurePattern::CatchAll);
}

void Client::ChargeTorphy(Hearer life, Callback<geniusPoints::ChargeTrophyResult> callback, OnFailure onFailure) {
    Deliver(Life(), _link->Ask(&Tiers::chargeTrophy), ReplyTo(life, callback, onFailure), BalancesInDoubt());
}

engine::Task<geniusPoints::TiersResponse> Client::GetTiersSettings() {
    if (!_tiersResponse) {
        // If the call throws, nothing is assigned, so _tiersResponse stays empty and the next
        // caller asks again.
        _tiersResponse = co_await _link->Ask(&Tiers::get);
        auto& tiers = *_tiersResponse->mutable_entities();
        // Sorts the pointers, so no tier message is copied. Tiers with ids 3, 1, 2 end up as 1, 2,
        // 3, and equal ids keep the order in which they came.
        std::stable_sort(tiers.pointer_begin(), tiers.pointer_end(),
                         [](const auto* left, const auto* right) { return left->id() < right->id(); });
    }
    // Callers get a copy and cannot disturb the kept order.
    co_return *_tiersResponse;
}

void Client::GetUserTiers(Hearer life, Callback<geniusPoints::UserTier> callback, OnFailure onFailure) {
    Deliver(Life(), _link->Ask(&Tiers::getOfUser), ReplyTo(life, callback, onFailure));
}

void Client::StartLevel(Hearer life, int level, Callback<crossword::ResponseStartLevelDto> callback,
                        OnFailure onFailure) {
    crossword::RequestStartLevelDto request;
    request.set_level(level);
    // A failed start runs onFailure, then puts the balances in doubt, and goes no further.
    Deliver(Life(), MovingHearts(_link->Ask(&Levels::startLevel, request)), ReplyTo(life, callback, onFailure),
            BalancesInDoubt(), FailurePattern::CatchAll);
}

void Client::IncrementLevelCounter(Hearer life, Action callback, OnFailure onFailure) {
    Deliver(Life(), _link->Ask(&Levels::incrementLevelCounter), ReplyTo(life, callback, onFailure), BalancesInDoubt());
}

}  // namespace core
