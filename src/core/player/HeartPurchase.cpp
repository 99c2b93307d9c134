#include "core/player/HeartPurchase.h"

#include <algorithm>

#include "core/Money.h"
#include "core/player/BookedPrizes.h"
#include "engine/base/Log.h"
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
    return {{"hearts", seen.hearts},
            {"maxHearts", seen.maxHearts},
            {"remaining", seen.remainingSeconds},
            {"at", seen.at.time_since_epoch().count()}};
}

HeartsSeen SeenIn(const MoneyRecord& record) {
    return {.hearts = record.Fact<int>("hearts"),
            .maxHearts = record.Fact<int>("maxHearts"),
            .remainingSeconds = record.Fact<int>("remaining"),
            .at = engine::UtcTime(std::chrono::milliseconds(record.Fact<std::int64_t>("at")))};
}

// What an earlier version kept for a heart that was paid for and not delivered.
std::string OldOwedKey(int userId) {
    return fmt::format("HeartsOwed.{}", userId);
}

}  // namespace

int MostHeartsGrown(const HeartsSeen& before, const HeartsSeen& after) {
    if (before.remainingSeconds <= 0 || before.hearts >= before.maxHearts) {
        return 0;
    }
    const std::int64_t elapsed =
        std::chrono::ceil<std::chrono::seconds>(after.at - before.at).count() + kReadingSlack.count();
    if (elapsed < before.remainingSeconds) {
        return 0;
    }
    const std::int64_t shortestPeriod = std::max({before.remainingSeconds, after.remainingSeconds, 1});
    const std::int64_t countdowns = 1 + (elapsed - before.remainingSeconds) / shortestPeriod;
    return static_cast<int>(std::min<std::int64_t>(countdowns, SaturatingSubtract(before.maxHearts, before.hearts)));
}

HeartPurchase::HeartPurchase(Client& client, PlayerController& player, MoneyJournal& journal,
                             engine::Preferences& preferences)
    : _client(client), _player(player), _journal(journal), _preferences(preferences) {
    _journal.AddSettler(kKey, [this](const MoneyRecord& record) {
        if (record.stage == kCharge) {
            // The game quit before the charge was answered: it counts as paid.
            _journal.Write(kKey, kOwed);
        } else if (record.stage == kCredit) {
            // The login's own count, taken before this run can have started a level and spent a heart. Without the
            // countdown beside it, the heart's whole period is taken to be no longer than the countdown seen before.
            const HeartsSeen atLogin{.hearts = _player.GetHeartValue(),
                                     .maxHearts = _player.GetMaxCountHearts(),
                                     .at = engine::Clock::Current().UtcNow()};
            Decide(record, atLogin, [this] {
                _journal.Write(kKey, kOwed);
                Stop();
            });
        }
    });
    _player.OnAccount().Subscribe(Life(), [this] { OnAccount(); });
}

void HeartPurchase::Buy(int price) {
    if (_journal.IsOpen(kKey)) {
        Deliver();
        return;
    }
    if (_callOut) {
        Stop();
        return;
    }
    const MoneyRecord sent = _journal.Write(kKey, kCharge, {{"price", price}});
    const auto onCharged = [this, sent](const balance::ResponseUserBalanceDto& balances) {
        _callOut = false;
        _player.SetCoinsValue(balances.balancecoin());
        if (_journal.IsAt(sent)) {
            ReloadBalances(_client, _player);
            AskForOwedHeart();
        }
    };
    // No read tells whether these coins were taken, so they count as taken, and the heart comes all the same.
    const auto onFailure = [this, sent] {
        _callOut = false;
        if (_journal.IsAt(sent)) {
            ReloadBalances(_client, _player);
            AskForOwedHeart();
        }
    };
    _callOut = true;
    _client.UpdateBalance(Life(), TypeCurrency::COIN_CURRENCY, TypeBalance::REDUCE, price, onCharged, onFailure);
}

void HeartPurchase::Deliver() {
    // The answer to the call that is out settles what is owed; until then nothing more is sent.
    if (_callOut) {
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
    ReadHearts([this, owed](const HeartsSeen& before, engine::UtcTime /*answered*/) {
        // A reading that took so long that the player asked again belongs to the later request.
        if (_journal.IsAt(owed) && !_callOut) {
            AskForHeart(before);
        }
    });
}

void HeartPurchase::AskForHeart(const HeartsSeen& before) {
    const MoneyRecord sent = _journal.Write(kKey, kCredit, FactsOf(before));
    const auto onCredited = [this, sent](const balance::ResponseUserBalanceDto& balances) {
        _callOut = false;
        _player.SetCoinsValue(balances.balancecoin());
        const std::optional<MoneyRecord> now = _journal.Find(kKey);
        if (_journal.IsAt(sent) || (now && now->stage == kOwed)) {
            // A late answer to a credit that was taken for lost still brings the heart that is owed.
            _journal.Settle(kKey);
            Added(balances.balanceheart());
        } else {
            _player.SetHeartValue(balances.balanceheart());
        }
    };
    const auto onFailure = [this, sent] {
        _callOut = false;
        if (_journal.IsAt(sent)) {
            Judge(sent, [this] {
                _journal.Write(kKey, kOwed);
                Stop();
            });
        }
    };
    _callOut = true;
    _client.UpdateBalance(Life(), TypeCurrency::HEART_CURRENCY, TypeBalance::PER_LEVEL, 1, onCredited, onFailure);
}

// Settles a credit in doubt by the count: booked if the hearts have risen by more than could have grown by themselves.
void HeartPurchase::Judge(const MoneyRecord& sent, engine::Action ifNotBooked) {
    ReadHearts([this, sent, ifNotBooked](HeartsSeen after, engine::UtcTime answered) {
        // The later end of the span, so that every heart that can have grown in it is counted.
        after.at = answered;
        Decide(sent, after, ifNotBooked);
    });
}

void HeartPurchase::Decide(const MoneyRecord& sent, const HeartsSeen& after, const engine::Action& ifNotBooked) {
    if (!_journal.IsAt(sent)) {
        return;
    }
    const HeartsSeen before = SeenIn(sent);
    const int grown = MostHeartsGrown(before, after);
    engine::Log::Info("[HeartPurchase] {} hearts with {} s to the next, then {} after {} ms: at most {} grown",
                      before.hearts, before.remainingSeconds, after.hearts, (after.at - before.at).count(), grown);
    if (SaturatingSubtract(SaturatingSubtract(after.hearts, before.hearts), grown) >= 1) {
        _journal.Settle(kKey);
        Added(after.hearts);
    } else {
        _player.SetHeartValue(after.hearts);
        ifNotBooked();
    }
}

void HeartPurchase::ReadHearts(std::function<void(const HeartsSeen&, engine::UtcTime answered)> onRead) {
    const engine::UtcTime asked = engine::Clock::Current().UtcNow();
    const auto onCountdown =
        [asked, onRead = std::move(onRead)](const balance::ResponseGenerateHeartsRemainingTimeDto& countdown) {
            onRead({.hearts = countdown.balanceheart(),
                    .maxHearts = countdown.maxbalanceheart(),
                    .remainingSeconds = countdown.remainingtime(),
                    .at = asked},
                   engine::Clock::Current().UtcNow());
        };
    _client.GetGenerateHeartRemainingTime(Life(), onCountdown, [this] { Stop(); });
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
