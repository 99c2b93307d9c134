#include "play/boosters/BoosterPurchase.h"

#include "core/Money.h"
#include "core/player/AccountKey.h"
#include "core/player/BookedPrizes.h"
#include "engine/base/Log.h"
#include "engine/time/Clock.h"
#include "play/level/OpenLetterSaveController.h"

namespace play {
namespace {

using core::MoneyRecord;
using core::TypeCurrency;
using Json = nlohmann::json;

// The stages of a booster's record.
constexpr const char* kCharge = "charge";  // The stock or the coins are asked for; the facts name the cells.
constexpr const char* kRefund = "refund";  // What was paid is being given back.

std::string KeyOf(const std::string& board, const std::vector<core::LetterPositionData>& cells) {
    std::string key = fmt::format("{}{}/", BoosterPurchase::kPrefix, board);
    for (const auto [row, column] : cells) {
        key += fmt::format("{}.{};", row, column);
    }
    return key;
}

std::vector<core::LetterPositionData> CellsOf(const MoneyRecord& record) {
    std::vector<core::LetterPositionData> cells;
    for (const auto& cell : record.Fact<Json>("cells")) {
        if (cell.is_array() && cell.size() == 2 && cell[0].is_number_integer() && cell[1].is_number_integer()) {
            cells.push_back({.row = cell[0].get<int>(), .column = cell[1].get<int>()});
        }
    }
    return cells;
}

}  // namespace

int EpochDay(std::chrono::year_month_day date) {
    return static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count());
}

BoosterPurchase::BoosterPurchase(core::Client& client, core::PlayerController& player, core::MoneyJournal& journal,
                                 engine::Preferences& preferences)
    : _client(client), _player(player), _journal(journal), _preferences(preferences) {
    _journal.AddSettler(kPrefix, [this](const MoneyRecord& record) {
        if (record.stage == kCharge) {
            InDoubt(record);
        } else {
            Refund(record);
        }
    });
}

void BoosterPurchase::Buy(TypeCurrency currency, int amount, const BoosterBoard& board,
                          const std::vector<core::LetterPositionData>& cells, engine::LifetimeRef level, Show show,
                          engine::Action onPaid) {
    const std::string key = KeyOf(board.name, cells);
    if (cells.empty() || _journal.IsOpen(key)) {
        return;
    }
    Json facts = {{"currency", static_cast<int>(currency)},
                  {"amount", amount},
                  {"board", board.name},
                  {"store", board.store},
                  {"cells", Json::array()}};
    for (const auto [row, column] : cells) {
        facts["cells"].push_back({row, column});
    }
    if (board.day) {
        facts["day"] = *board.day;
    }
    const MoneyRecord charged = _journal.Write(key, kCharge, std::move(facts));
    const auto paid = [this, charged, level, in = _client.CurrentAccount(), show = std::move(show),
                       onPaid = std::move(onPaid)] {
        _journal.Landed(charged);
        Paid(charged, level, in, show, onPaid);
    };
    const auto onAnswer = [this, paid,
                           shown = core::BalancesShown(_player)](const balance::ResponseUserBalanceDto& balances) {
        core::TakeBalances(_client, _player, shown, balances);
        paid();
    };
    // A call that fails may have been booked all the same, and no read tells: it counts as paid, unless the backend
    // refused it. The balances are read only to be shown.
    const auto onFailure = [this, charged, paid](core::Failure failure) {
        core::ReloadBalances(_client, _player);
        if (failure == core::Failure::Refused) {
            _journal.Landed(charged);
            Refused(charged);
        } else {
            paid();
        }
    };
    _journal.Sending(charged);
    _client.UpdateBalance(core::AcrossLogins(Life()), currency, core::TypeBalance::REDUCE, amount, onAnswer, onFailure);
}

std::vector<core::LetterPositionData> BoosterPurchase::Pending(const std::string& board) const {
    std::vector<core::LetterPositionData> cells;
    for (const MoneyRecord& record : _journal.FindAll(fmt::format("{}{}/", kPrefix, board))) {
        if (record.stage == kCharge) {
            std::ranges::copy(CellsOf(record), std::back_inserter(cells));
        }
    }
    return cells;
}

int BoosterPurchase::Pending(TypeCurrency currency) const {
    int amount = 0;
    for (const MoneyRecord& record : _journal.FindAll(kPrefix)) {
        if (record.stage == kCharge && record.Fact<int>("currency") == static_cast<int>(currency)) {
            amount = core::SaturatingAdd(amount, record.Fact<int>("amount"));
        }
    }
    return amount;
}

void BoosterPurchase::SettleBoard(const BoosterBoard& board) {
    for (const MoneyRecord& record : _journal.FindAll(fmt::format("{}{}/", kPrefix, board.name))) {
        if (record.stage == kCharge) {
            InDoubt(record);
        }
    }
}

void BoosterPurchase::VoidBoard(const std::string& board) {
    for (MoneyRecord record : _journal.FindAll(fmt::format("{}{}/", kPrefix, board))) {
        if (record.stage == kCharge) {
            record.facts["void"] = true;
            _journal.Write(record.key, kCharge, record.facts);
        }
    }
}

// The answer, or the failure, of the charge. The record is looked up by its account and key: the board may have been
// laid out again, or solved, since it was sent, and another account may have come in.
void BoosterPurchase::Paid(const MoneyRecord& charged, const engine::LifetimeRef& level,
                           const core::AccountRef& account, const Show& show, const engine::Action& onPaid) {
    const std::optional<MoneyRecord> record = _journal.Find(charged.account, charged.key);
    if (!record || record->stage != kCharge) {
        return;
    }
    if (record->Fact<bool>("void")) {
        Refund(*record);
        return;
    }
    const bool kept = Keep(*record);
    if (level.Alive() && account.IsIn()) {
        _journal.Settle(*record);
        engine::Invoke(onPaid);
        if (!show()) {
            Refund(*record);
        }
    } else if (kept) {
        _journal.Settle(*record);
    } else {
        Refund(*record);
    }
}

// Nothing was taken, so nothing opens and nothing is given back.
void BoosterPurchase::Refused(const MoneyRecord& charged) {
    const std::optional<MoneyRecord> record = _journal.Find(charged.account, charged.key);
    if (record && record->stage == kCharge) {
        engine::Log::Info("[BoosterPurchase] {} is refused", record->key);
        _journal.Settle(*record);
    }
}

void BoosterPurchase::InDoubt(const MoneyRecord& record) {
    if (!record.Fact<bool>("void") && Keep(record)) {
        _journal.Settle(record);
    } else {
        Refund(record);
    }
}

// The cells go to the store of the account that paid for them, whoever is in. A store named by an earlier version
// names no account; the record's journal says whose it is.
bool BoosterPurchase::Keep(const MoneyRecord& record) {
    auto store = record.Fact<std::string>("store");
    const auto day = record.facts.find("day");
    if (store.empty() || (day != record.facts.end() && *day != EpochDay(engine::Clock::Current().UtcDate()))) {
        return false;
    }
    if (!core::NamesAccount(store)) {
        store = core::AccountKey(record.account, store);
    }
    OpenLetterSaveController saved(_preferences, store);
    for (const core::LetterPositionData cell : CellsOf(record)) {
        saved.SaveLetter(cell);
    }
    _preferences.Save();
    return true;
}

// A refund whose answer is lost is sent again at the next login: no read tells whether it was booked, and the error
// is the player's gain. One of an account that is no longer in waits for that account's next login.
void BoosterPurchase::Refund(const MoneyRecord& record) {
    if (record.Fact<int>("amount") <= 0) {
        _journal.Settle(record);
        return;
    }
    const MoneyRecord sent = _journal.MoveOn(record, kRefund, record.facts);
    if (!_journal.IsHere(sent)) {
        return;
    }
    const auto currency = static_cast<TypeCurrency>(sent.Fact<int>("currency"));
    const auto onAnswer = [this, sent,
                           shown = core::BalancesShown(_player)](const balance::ResponseUserBalanceDto& balances) {
        core::TakeBalances(_client, _player, shown, balances);
        if (_journal.IsAt(sent)) {
            _journal.Settle(sent);
        }
    };
    engine::Log::Info("[BoosterPurchase] {} is given back", sent.key);
    _client.UpdateBalance(core::AcrossLogins(Life()), currency, core::TypeBalance::PER_LEVEL, sent.Fact<int>("amount"),
                          onAnswer);
}

}  // namespace play
