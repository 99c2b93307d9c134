#include "core/player/HeartPurchase.h"

#include <QDateTime>
#include <algorithm>
#include <limits>

#include "core/Money.h"
#include "core/player/BookedPrizes.h"
#include "engine/base/Log.h"

namespace core {
namespace {

// The stages of the heart's record.
constexpr const char* kCharge = "charge";  // The coins are asked for.
constexpr const char* kOwed = "owed";      // Paid, or its payment in doubt, and no heart asked for.
constexpr const char* kCredit = "credit";  // The heart is asked for; the facts hold the count before.

nlohmann::json FactsOf(const HeartsSeen& seen) {
    nlohmann::json facts = {
        {"hearts", seen.hearts}, {"maxHearts", seen.maxHearts}, {"remaining", seen.remainingSeconds}};
    if (seen.backendTime) {
        facts["backendTime"] = seen.backendTime->time_since_epoch().count();
    }
    return facts;
}

HeartsSeen SeenIn(const MoneyRecord& record) {
    HeartsSeen seen{.hearts = record.Fact<int>("hearts"),
                    .maxHearts = record.Fact<int>("maxHearts"),
                    .remainingSeconds = record.Fact<int>("remaining")};
    if (record.facts.contains("backendTime")) {
        seen.backendTime = engine::UtcTime(std::chrono::milliseconds(record.Fact<std::int64_t>("backendTime")));
    }
    return seen;
}

// What an earlier version kept for a heart that was paid for and not delivered.
std::string OldOwedKey(int userId) {
    return fmt::format("HeartsOwed.{}", userId);
}

}  // namespace

std::optional<engine::UtcTime> BackendTime(const std::string& text) {
    const QDateTime time = QDateTime::fromString(QString::fromStdString(text), Qt::ISODateWithMs);
    if (!time.isValid() || time.timeSpec() == Qt::LocalTime) {
        return std::nullopt;
    }
    return engine::UtcTime(std::chrono::milliseconds(time.toMSecsSinceEpoch()));
}

int MostHeartsGrown(const HeartsSeen& before, const HeartsSeen& after) {
    if (before.maxHearts <= 0) {
        return std::numeric_limits<int>::max();
    }
    const int missing = std::max(SaturatingSubtract(before.maxHearts, before.hearts), 0);
    if (missing == 0) {
        return 0;
    }
    if (!before.backendTime || !after.backendTime || *after.backendTime < *before.backendTime ||
        before.remainingSeconds <= 0) {
        return missing;
    }
    // The countdown was rounded up to whole seconds, so the heart may have been due up to a second sooner.
    const auto ran = *after.backendTime - *before.backendTime;
    const auto due = std::chrono::seconds(before.remainingSeconds) - std::chrono::seconds(1);
    if (ran < due) {
        return 0;
    }
    // A heart's period is at least as long as any countdown seen.
    const auto period = std::chrono::seconds(std::max({before.remainingSeconds, after.remainingSeconds, 1}));
    return static_cast<int>(std::min<std::int64_t>(1 + (ran - due) / period, missing));
}

HeartPurchase::HeartPurchase(Client& client, PlayerController& player, MoneyJournal& journal,
                             engine::Preferences& preferences)
    : _client(client), _player(player), _journal(journal), _preferences(preferences) {
    _journal.AddSettler(kKey, [this](const MoneyRecord& record) {
        // The game quit before the charge was answered, which counts as paid, or before the credit was settled, and
        // nothing tells what moved the hearts while it was away: either way the heart is owed. So it is when the
        // record has lost all but its key.
        if (record.stage != kOwed) {
            _journal.MoveOn(record, kOwed, {});
        }
    });
    _player.OnAccount().Subscribe(Life(), [this] { OnAccount(); });
}

void HeartPurchase::Buy(int price) {
    if (_journal.IsOpen(kKey)) {
        Deliver();
        return;
    }
    const MoneyRecord sent = _journal.Write(kKey, kCharge, {{"price", price}});
    const auto onCharged = [this, sent](const balance::ResponseUserBalanceDto& balances) {
        _journal.Landed(sent);
        if (_journal.IsHere(sent)) {
            _player.SetCoinsValue(balances.balancecoin());
        }
        Paid(sent);
    };
    // No read tells whether these coins were taken, so they count as taken, and the heart comes all the same; unless
    // the backend refused them, and then no heart is owed.
    const auto onFailure = [this, sent](Failure failure) {
        _journal.Landed(sent);
        if (failure != Failure::Refused) {
            Paid(sent);
        } else {
            _journal.Settle(sent);
            if (_journal.IsHere(sent)) {
                ReloadBalances(_client, _player);
                Stop();
            }
        }
    };
    _journal.Sending(sent);
    _client.UpdateBalance(AcrossLogins(Life()), TypeCurrency::COIN_CURRENCY, TypeBalance::REDUCE, price, onCharged,
                          onFailure);
}

// The heart is asked for at once while its account is in; otherwise it is owed to that account, which is asked for it
// after its next login.
void HeartPurchase::Paid(const MoneyRecord& charged) {
    if (!_journal.IsHere(charged)) {
        _journal.MoveOn(charged, kOwed, {});
        return;
    }
    ReloadBalances(_client, _player);
    AskForOwedHeart();
}

void HeartPurchase::Deliver() {
    // The answer to the call that is out settles what is owed; until then nothing more is sent.
    if (_journal.IsOut(kKey)) {
        Stop();
        return;
    }
    const std::optional<MoneyRecord> record = _journal.Find(kKey);
    if (record && record->stage == kCredit) {
        Judge(*record, [this] { AskForOwedHeart(); });
        return;
    }
    AskForOwedHeart();
}

void HeartPurchase::AskForOwedHeart() {
    const MoneyRecord owed = _journal.Write(kKey, kOwed);
    const Client::HeartMoves asked = _client.HeartMovesSoFar();
    ReadHearts([this, owed, asked](const HeartsSeen& before) {
        // A reading that took so long that the player asked again belongs to the later request, and one of another
        // account's tells nothing of this one's hearts.
        if (_journal.IsAt(owed) && _journal.IsHere(owed)) {
            AskForHeart(before, asked.out == 0 && _client.HeartMovesSoFar().sent == asked.sent);
        }
    });
}

void HeartPurchase::AskForHeart(const HeartsSeen& before, bool quietBefore) {
    const MoneyRecord sent = _journal.Write(kKey, kCredit, FactsOf(before));
    const auto onCredited = [this, sent](const balance::ResponseUserBalanceDto& balances) {
        _journal.Landed(sent);
        _journal.Settle(sent);
        // An answer that comes after another login is nothing of the new account, not even its owed heart.
        if (!_journal.IsHere(sent)) {
            return;
        }
        _player.SetCoinsValue(balances.balancecoin());
        Added(balances.balanceheart());
    };
    const auto onFailure = [this, sent] {
        _journal.Landed(sent);
        // Another account's hearts cannot judge it: its own account's next login takes it for owed.
        if (!_journal.IsHere(sent)) {
            _journal.MoveOn(sent, kCredit, sent.facts);
            return;
        }
        Judge(sent, [this, sent] {
            _journal.MoveOn(sent, kOwed, {});
            Stop();
        });
    };
    _journal.Sending(sent);
    _client.UpdateBalance(AcrossLogins(Life()), TypeCurrency::HEART_CURRENCY, TypeBalance::PER_LEVEL, 1, onCredited,
                          onFailure);
    _credit = CreditSent{.attempt = sent.attempt,
                         .account = sent.account,
                         .movesSent = _client.HeartMovesSoFar().sent,
                         .quiet = quietBefore};
}

// Settles a credit in doubt by the count: booked if the hearts have risen and nothing but the credit can have raised
// them.
void HeartPurchase::Judge(const MoneyRecord& sent, engine::Action ifNotBooked) {
    ReadHearts([this, sent, ifNotBooked](const HeartsSeen& after) { Decide(sent, after, ifNotBooked); });
}

void HeartPurchase::Decide(const MoneyRecord& sent, const HeartsSeen& after, const engine::Action& ifNotBooked) {
    if (!_journal.IsAt(sent) || !_journal.IsHere(sent)) {
        return;
    }
    const HeartsSeen before = SeenIn(sent);
    const bool alone = _credit && _credit->attempt == sent.attempt && _credit->account == sent.account &&
                       _credit->quiet && _client.HeartMovesSoFar().sent == _credit->movesSent;
    const int grown = MostHeartsGrown(before, after);
    engine::Log::Info("[HeartPurchase] {} hearts with {} s to the next, then {} with {} s: at most {} grown; {}",
                      before.hearts, before.remainingSeconds, after.hearts, after.remainingSeconds, grown,
                      alone ? "nothing else moved them" : "other calls may have moved them");
    if (alone && grown == 0 && after.hearts > before.hearts) {
        _journal.Settle(sent);
        Added(after.hearts);
    } else {
        _player.SetHeartValue(after.hearts);
        ifNotBooked();
    }
}

void HeartPurchase::ReadHearts(std::function<void(const HeartsSeen&)> onRead) {
    const auto onCountdown = [onRead =
                                  std::move(onRead)](const balance::ResponseGenerateHeartsRemainingTimeDto& countdown) {
        onRead({.hearts = countdown.balanceheart(),
                .maxHearts = countdown.maxbalanceheart(),
                .remainingSeconds = countdown.remainingtime(),
                .backendTime = BackendTime(countdown.responsedate())});
    };
    _client.GetGenerateHeartRemainingTime(AcrossLogins(Life()), onCountdown, [this] { Stop(); });
}

void HeartPurchase::Added(int hearts) {
    _player.SetHeartValue(hearts);
    _onHeartAdded.Raise();
}

void HeartPurchase::Stop() {
    _onStopped.Raise();
}

void HeartPurchase::OnAccount() {
    const std::string old = OldOwedKey(_player.GetUserId());
    if (_preferences.GetInt(old) > 0 && !_journal.IsOpen(kKey)) {
        _journal.Write(kKey, kOwed);
    }
    if (_preferences.HasKey(old)) {
        _preferences.DeleteKey(old);
        _preferences.Save();
    }
}

}  // namespace core
