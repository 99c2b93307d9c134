#include "core/player/HeartPurchase.h"

#include <algorithm>

#include "core/Money.h"
#include "engine/time/Clock.h"

namespace core {
namespace {

// The stages of the heart's record.
constexpr const char* kCharge = "charge";  // The coins are asked for.
constexpr const char* kOwed = "owed";      // Paid, or its payment in doubt, and no heart asked for.
constexpr const char* kCredit = "credit";  // The heart is asked for; the facts hold the count before.

// Readings are whole seconds and are not taken at one instant.
constexpr std::chrono::seconds kReadingSlack{2};

nlohmann::json FactsOf(const HeartsSeen& seen) {
    return {{"hearts", seen.hearts}, {"remaining", seen.remainingSeconds}, {"at", seen.at.time_since_epoch().count()}};
}

HeartsSeen SeenIn(const MoneyRecord& record) {
    return {.hearts = record.Fact<int>("hearts"),
            .remainingSeconds = record.Fact<int>("remaining"),
            .at = engine::UtcTime(std::chrono::milliseconds(record.Fact<std::int64_t>("at")))};
}

// What an earlier version kept for a heart that was paid for and not delivered.
std::string OldOwedKey(int userId) {
    return fmt::format("HeartsOwed.{}", userId);
}

}  // namespace

int MostHeartsGrown(const HeartsSeen& before, const HeartsSeen& after, int maxHearts) {
    if (before.remainingSeconds <= 0) {
        return 0;
    }
    const std::int64_t elapsed =
        std::chrono::ceil<std::chrono::seconds>(after.at - before.at).count() + kReadingSlack.count();
    if (elapsed < before.remainingSeconds) {
        return 0;
    }
    const std::int64_t shortestPeriod = std::max({before.remainingSeconds, after.remainingSeconds, 1});
    const std::int64_t countdowns = 1 + (elapsed - before.remainingSeconds) / shortestPeriod;
    return static_cast<int>(
        std::min<std::int64_t>(countdowns, std::max(0, SaturatingSubtract(maxHearts, before.hearts))));
}

HeartPurchase::HeartPurchase(Client& client, PlayerController& player, MoneyJournal& journal,
                             engine::Preferences& preferences)
    : _client(client), _player(player), _journal(journal), _preferences(preferences) {
    _journal.AddSettler(kKey, [this](const MoneyRecord& record) {
        if (record.stage == kCharge) {
            // The game quit before the charge was answered: it counts as paid.
            _journal.Write(kKey, kOwed);
        } else if (record.stage == kCredit) {
            Judge(record, [this] {
                _journal.Write(kKey, kOwed);
                Stop();
            });
        }
    });
    _player.OnAccount().Subscribe(Life(), [this] { OnAccount(); });
}

void HeartPurchase::Buy(int price) {
    if (const std::optional<MoneyRecord> record = _journal.Find(kKey)) {
        Claim(*record);
        return;
    }
    const MoneyRecord sent = _journal.Write(kKey, kCharge, {{"price", price}});
    const auto onCharged = [this, sent](const Balances& balances) {
        _player.SetCoinsValue(balances.balancecoin());
        if (_journal.IsAt(sent)) {
            _journal.Write(kKey, kOwed);
            Deliver();
        }
    };
    // No read tells whether these coins were taken, so they count as taken, and the heart comes all the same.
    const auto onFailure = [this, sent] {
        if (_journal.IsAt(sent)) {
            _journal.Write(kKey, kOwed);
            Deliver();
        }
    };
    _client.UpdateBalance(Life(), TypeCurrency::COIN_CURRENCY, TypeBalance::REDUCE, price, onCharged, onFailure);
}

// The record's call was sent long enough ago that the screen let the player press again.
void HeartPurchase::Claim(const MoneyRecord& record) {
    if (record.stage == kCredit) {
        Judge(record, [this] { Deliver(); });
        return;
    }
    if (record.stage == kCharge) {
        _journal.Write(kKey, kOwed);
    }
    Deliver();
}

void HeartPurchase::Deliver() {
    if (!_journal.IsOpen(kKey)) {
        _journal.Write(kKey, kOwed);
    }
    ReadHearts([this](const Balances& /*balances*/, const HeartsSeen& before, engine::UtcTime /*answered*/) {
        AskForHeart(before);
    });
}

void HeartPurchase::AskForHeart(const HeartsSeen& before) {
    const MoneyRecord sent = _journal.Write(kKey, kCredit, FactsOf(before));
    const auto onCredited = [this, sent](const Balances& balances) {
        const std::optional<MoneyRecord> now = _journal.Find(kKey);
        if (_journal.IsAt(sent) || (now && now->stage == kOwed)) {
            // A late answer to a credit that was taken for lost still brings the heart that is owed.
            _journal.Settle(kKey);
            Added(balances);
        } else {
            _player.SetHeartValue(balances.balanceheart());
        }
    };
    const auto onFailure = [this, sent] {
        if (_journal.IsAt(sent)) {
            Judge(sent, [this] {
                _journal.Write(kKey, kOwed);
                Stop();
            });
        }
    };
    _client.UpdateBalance(Life(), TypeCurrency::HEART_CURRENCY, TypeBalance::PER_LEVEL, 1, onCredited, onFailure);
}

// Settles a credit in doubt by the count: booked if the hearts have risen by more than could have grown by themselves.
void HeartPurchase::Judge(const MoneyRecord& sent, engine::Action ifNotBooked) {
    const auto judge = [this, sent, ifNotBooked](const Balances& balances, HeartsSeen after, engine::UtcTime answered) {
        if (!_journal.IsAt(sent)) {
            return;
        }
        // The later end of the span, so that every heart that can have grown in it is counted.
        after.at = answered;
        const HeartsSeen before = SeenIn(sent);
        const int grown = MostHeartsGrown(before, after, _player.GetMaxCountHearts());
        if (SaturatingSubtract(SaturatingSubtract(after.hearts, before.hearts), grown) >= 1) {
            _journal.Settle(kKey);
            Added(balances);
        } else {
            _player.SetBalances(balances);
            ifNotBooked();
        }
    };
    ReadHearts(judge);
}

// The countdown first and the count after it, so that a heart growing between the two is counted as possibly grown.
void HeartPurchase::ReadHearts(
    std::function<void(const Balances&, const HeartsSeen&, engine::UtcTime answered)> onRead) {
    const engine::UtcTime asked = engine::Clock::Current().UtcNow();
    const auto onCountdown =
        [this, asked, onRead = std::move(onRead)](const balance::ResponseGenerateHeartsRemainingTimeDto& countdown) {
            _client.GetBalance(
                Life(),
                [asked, onRead, remaining = countdown.remainingtime()](const Balances& balances) {
                    onRead(balances, {.hearts = balances.balanceheart(), .remainingSeconds = remaining, .at = asked},
                           engine::Clock::Current().UtcNow());
                },
                [this] { Stop(); });
        };
    _client.GetGenerateHeartRemainingTime(Life(), onCountdown, [this] { Stop(); });
}

void HeartPurchase::Added(const Balances& balances) {
    _player.SetHeartValue(balances.balanceheart());
    _player.SetCoinsValue(balances.balancecoin());
    _onHeartAdded.Raise(balances);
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
