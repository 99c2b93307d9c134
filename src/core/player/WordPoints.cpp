#include "core/player/WordPoints.h"

#include "core/Money.h"
#include "core/player/BookedPrizes.h"

namespace core {
namespace {

// The stages of a word's record.
constexpr const char* kCheck = "check";    // The word is reported; the facts hold what it opened.
constexpr const char* kCredit = "credit";  // The backend has granted the points, and they are asked for.

std::string KeyOf(const std::string& word, int level) {
    return fmt::format("{}{}/{}", WordPoints::kPrefix, level, word);
}

}  // namespace

WordPoints::WordPoints(Client& client, PlayerController& player, MoneyJournal& journal)
    : _client(client), _player(player), _journal(journal) {
    _journal.AddSettler(kPrefix, [this](const MoneyRecord& record) {
        if (record.stage == kCredit) {
            Credit(record, {});
        } else {
            // The answer never came. Asked again, the backend grants the points if it had not counted the word.
            Check(record, {});
        }
    });
}

void WordPoints::Report(const std::string& word, int level, bool isLast, int letterCount, OnBooked onBooked) {
    const std::string key = KeyOf(word, level);
    if (_journal.IsOpen(key)) {
        // The word is already on its way, or its points are owed: it earns nothing more.
        _client.CheckMainWord(AcrossLogins(Life()), word, level, isLast, {});
        return;
    }
    Check(_journal.Write(key, kCheck, {{"word", word}, {"level", level}, {"isLast", isLast}, {"letters", letterCount}}),
          std::move(onBooked));
}

void WordPoints::Check(const MoneyRecord& sent, OnBooked onBooked) {
    const std::string word = sent.Fact<std::string>("word");
    if (word.empty()) {
        _journal.Settle(sent);
        return;
    }
    const auto onAnswer = [this, sent, onBooked](const geniusPoints::ResponseCheckMain& answer) {
        _journal.Landed(sent);
        const int points = SaturatingMultiply(sent.Fact<int>("letters"), answer.gp_per_letter());
        if (points <= 0) {
            _journal.Settle(sent);
            return;
        }
        const MoneyRecord granted = _journal.MoveOn(sent, kCredit, {{"points", points}});
        // Granted to an account that is no longer in: its next login asks for the points in its name.
        if (_journal.IsHere(granted)) {
            Credit(granted, onBooked);
        }
    };
    // The record stays, and the next login asks again.
    const auto onFailure = [this, sent] {
        _journal.Landed(sent);
        _journal.Release(sent);
    };
    _journal.Sending(sent);
    _client.CheckMainWord(AcrossLogins(Life()), word, sent.Fact<int>("level"), sent.Fact<bool>("isLast"), onAnswer,
                          onFailure);
}

// A credit in doubt stays owed and is asked for again at the next login: the wire has no read that would tell
// whether it was booked, and asking twice costs the player nothing.
void WordPoints::Credit(const MoneyRecord& sent, OnBooked onBooked) {
    const int points = sent.Fact<int>("points");
    if (points <= 0) {
        _journal.Settle(sent);
        return;
    }
    const auto onCredited = [this, sent, points, onBooked,
                             shown = BalancesShown(_player)](const balance::ResponseUserBalanceDto& balances) {
        _journal.Landed(sent);
        TakeBalances(_client, _player, shown, balances);
        _journal.Settle(sent);
        if (shown.account.IsIn()) {
            engine::Invoke(onBooked, points);
        }
    };
    const auto onFailure = [this, sent] {
        _journal.Landed(sent);
        _journal.Release(sent);
    };
    _journal.Sending(sent);
    _client.UpdateBalance(AcrossLogins(Life()), TypeCurrency::GP_CURRENCY, TypeBalance::PER_LEVEL, points, onCredited,
                          onFailure);
}

}  // namespace core
