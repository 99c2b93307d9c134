#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Event.h"
#include "engine/storage/Preferences.h"

namespace core {

class PlayerController;

// One charge or credit whose road has not ended: what it is for, how far it has got, and what settling it needs.
struct MoneyRecord {
    // What it is for, such as "heart" or "payout/cash". A road has one record for each thing it sells.
    std::string key;
    // The road's own name for its step, such as "charge" or "owed".
    std::string stage;
    // What the road must know to settle it: the amount, the address, the balances read before it was sent.
    nlohmann::json facts = nlohmann::json::object();
    // New at every write, so that the answer to an earlier step is known for what it is.
    int attempt = 0;
    // The account it was written for: an answer that comes after another account has come in is not its own.
    int account = 0;

    template <class Value>
    Value Fact(const char* name, Value absent = {}) const {
        const auto found = facts.find(name);
        if (found == facts.end()) {
            return absent;
        }
        try {
            return found->template get<Value>();
        } catch (const nlohmann::json::exception&) {
            return absent;
        }
    }
};

// The money that is in doubt. The wire carries no request ids, so a call that is never answered leaves a charge or a
// credit booked or not, and the call cannot tell which. Every money road therefore writes what it is about to send
// here first, and clears it only when the answer or an exact read has settled it. The records belong to the account
// that made them and last across showings, scenes and restarts; a road whose record is open sends nothing new on it.
class MoneyJournal : public engine::Living {
public:
    using Settler = std::function<void(const MoneyRecord&)>;

    MoneyJournal(engine::Preferences& preferences, const PlayerController& player);

    std::optional<MoneyRecord> Find(const std::string& key) const;
    bool IsOpen(const std::string& key) const { return Find(key).has_value(); }
    // Those whose key starts so, oldest first.
    std::vector<MoneyRecord> FindAll(std::string_view prefix) const;

    // A key under the prefix that no open record has, for a road that keeps a record for each of its credits.
    std::string NewKey(std::string_view prefix) const;

    // Opens or moves on the key's record, and has it on disc before returning, so that the call may go.
    MoneyRecord Write(const std::string& key, const std::string& stage,
                      nlohmann::json facts = nlohmann::json::object());
    // True while the record is still at the write that a call was sent under: its answer is the one awaited.
    bool IsAt(const MoneyRecord& sent) const;
    void Settle(const std::string& key);

    // The road that settles the records whose key starts so. Each login hands it those of the account.
    void AddSettler(std::string prefix, Settler settler);
    // Hands every open record of the account to its road, oldest first. Called once the account is known. A record
    // goes to its road once in a run: one that was written or handed since is left to the call that went with it,
    // which may still be on its way, so that a second login in the run sends nothing twice.
    void SettleAll();

    // Raised at every write and settling, for the screens that show what is owed.
    const engine::Event<>& OnChanged() const { return _onChanged; }

private:
    std::string StorageKey() const;
    nlohmann::json Load() const;
    void Store(const nlohmann::json& journal);

    engine::Preferences& _preferences;
    const PlayerController& _player;
    std::vector<std::pair<std::string, Settler>> _settlers;
    // The account and key of each record that was written or handed to its road in this run.
    std::set<std::pair<int, std::string>> _inHandThisRun;
    engine::Event<> _onChanged;
};

}  // namespace core
