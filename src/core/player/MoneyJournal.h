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
//
// A road looks at the account logged in now before it sends something new; an answer settles the record in the
// journal of the account it was sent for, whoever is logged in when it comes, and so do the marks of calls on their
// way. So one account's call never settles, blocks or frees another's.
class MoneyJournal : public engine::Living {
public:
    using Settler = std::function<void(const MoneyRecord&)>;

    MoneyJournal(engine::Preferences& preferences, const PlayerController& player);

    // Of the account logged in now.
    std::optional<MoneyRecord> Find(const std::string& key) const;
    bool IsOpen(const std::string& key) const { return Find(key).has_value(); }
    // Those whose key starts so, oldest first.
    std::vector<MoneyRecord> FindAll(std::string_view prefix) const;
    // A key under the prefix that no open record has, for a road that keeps a record for each of its credits.
    std::string NewKey(std::string_view prefix) const;
    // Opens or moves on the key's record, and has it on disc before returning, so that the call may go.
    MoneyRecord Write(const std::string& key, const std::string& stage,
                      nlohmann::json facts = nlohmann::json::object());

    // Of the record's own account, whoever is logged in now: what an answer moves on or settles.
    std::optional<MoneyRecord> Find(int account, const std::string& key) const;
    // A record that moves on while another account is in waits for its own account's next login, which hands it to
    // its road: a call made now would go in the other account's name.
    MoneyRecord MoveOn(const MoneyRecord& record, const std::string& stage, nlohmann::json facts);
    // True while the record is still at the write that a call was sent under: its answer is the one awaited.
    bool IsAt(const MoneyRecord& sent) const;
    void Settle(const MoneyRecord& record);
    // Its call has ended and left it open: the account's next login hands it to its road again.
    void Release(const MoneyRecord& record);
    // Its account is the one logged in, in whose name a call made now goes.
    bool IsHere(const MoneyRecord& record) const;

    // The marks of calls on their way, by the account and key of the record that they were sent for. A call that is
    // never answered may still be booked, so its mark stays for the run, and its record is not handed over again.
    void Sending(const MoneyRecord& record);
    void Landed(const MoneyRecord& record);
    bool IsOut(const MoneyRecord& record) const { return IsOut(record.account, record.key); }
    bool IsOut(int account, const std::string& key) const { return _out.contains({account, key}); }
    // Of the account logged in now.
    bool IsOut(const std::string& key) const;

    // The road that settles the records whose key starts so. Each login hands it those of the account.
    void AddSettler(std::string prefix, Settler settler);
    // Hands every open record of the account to its road, oldest first. Called once the account is known. A record
    // goes to its road once in a run: one that was written or handed since is left to the call that went with it,
    // which may still be on its way, so that a second login in the run sends nothing twice; one whose call has ended
    // without settling it, or that an answer moved on while another account was in, is handed again.
    void SettleAll();

    // Raised at every write and settling, for the screens that show what is owed.
    const engine::Event<>& OnChanged() const { return _onChanged; }

private:
    using Mark = std::pair<int, std::string>;

    MoneyRecord Store(int account, const std::string& key, const std::string& stage, nlohmann::json facts);
    static std::string StorageKey(int account);
    nlohmann::json Load(int account) const;
    void Store(int account, const nlohmann::json& journal);

    engine::Preferences& _preferences;
    const PlayerController& _player;
    std::vector<std::pair<std::string, Settler>> _settlers;
    // Each record that was written or handed to its road in this run, and is left to the call that went with it.
    std::set<Mark> _inHandThisRun;
    std::multiset<Mark> _out;
    engine::Event<> _onChanged;
};

}  // namespace core
