/*
 * Keeps each account's open records as one JSON text in the preferences and hands them to their
 * roads at login. Nothing parsed is cached: a read goes through Load, which also repairs damaged
 * text, and a change loads the journal, edits it and saves it through Store. Two sets live only in
 * memory: the records in hand, which SettleAll skips, and the marks of calls that are out. A road
 * writes its record first, marks it with Sending, and on the answer calls Landed before it settles
 * the record or moves it on.
 */
#include "core/player/MoneyJournal.h"

#include <algorithm>
#include <limits>

#include "core/player/PlayerController.h"
#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace core {
namespace {

using Json = nlohmann::json;

constexpr const char* kRecords = "records";
constexpr const char* kLastAttempt = "lastAttempt";

MoneyRecord RecordOf(int account, const std::string& key, const Json& stored) {
    // A field that is missing or of another type reads as the default. The parser stores 7 as
    // unsigned while the default 0 is signed, so two integer types count as a match; otherwise an
    // attempt read back would be 0.
    const auto field = [&stored](const char* name, Json absent) {
        const auto found = stored.find(name);
        const bool fits = found != stored.end() && (found->type() == absent.type() ||
                                                    (found->is_number_integer() && absent.is_number_integer()));
        return fits ? *found : absent;
    };
    return {.key = key,
            .stage = field("stage", "").get<std::string>(),
            .facts = field("facts", Json::object()),
            .attempt = field("attempt", 0).get<int>(),
            .account = account};
}

}  // namespace

MoneyJournal::MoneyJournal(engine::Preferences& preferences, const PlayerController& player)
    : _preferences(preferences), _player(player) {
    _player.OnAccount().Subscribe(Life(), [this] { SettleAll(); });
}

std::optional<MoneyRecord> MoneyJournal::Find(const std::string& key) const {
    return Find(_player.GetUserId(), key);
}

std::optional<MoneyRecord> MoneyJournal::Find(int account, const std::string& key) const {
    const Json journal = Load(account);
    const Json& records = journal[kRecords];
    if (const auto found = records.find(key); found != records.end()) {
        return RecordOf(account, key, *found);
    }
    return std::nullopt;
}

std::vector<MoneyRecord> MoneyJournal::FindAll(std::string_view prefix) const {
    const int account = _player.GetUserId();
    std::vector<MoneyRecord> found;
    const Json journal = Load(account);
    for (const auto& [key, stored] : journal[kRecords].items()) {
        if (key.starts_with(prefix)) {
            found.push_back(RecordOf(account, key, stored));
        }
    }
    // The journal lists its records by key, so age comes from the attempt of the last write: a
    // record that has moved on counts as new again.
    std::ranges::sort(found, {}, &MoneyRecord::attempt);
    return found;
}

std::string MoneyJournal::NewKey(std::string_view prefix) const {
    const auto now = engine::Clock::Current().UtcNow().time_since_epoch().count();
    std::string key = fmt::format("{}{}", prefix, now);
    // If p1000 is open, the next key is p1000.1. Nothing is reserved until the caller writes a
    // record under the key.
    for (int other = 1; IsOpen(key); ++other) {
        key = fmt::format("{}{}.{}", prefix, now, other);
    }
    return key;
}

MoneyRecord MoneyJournal::Write(const std::string& key, const std::string& stage, Json facts) {
    const int account = _player.GetUserId();
    _inHandThisRun.emplace(account, key);
    return Store(account, key, stage, std::move(facts));
}

MoneyRecord MoneyJournal::MoveOn(const MoneyRecord& record, const std::string& stage, Json facts) {
    if (IsHere(record)) {
        _inHandThisRun.emplace(record.account, record.key);
    } else {
        // Without the mark, the next login of the record's account passes it to its settler: if
        // account 7 is answered while 9 is in, the record waits for 7.
        _inHandThisRun.erase({record.account, record.key});
    }
    return Store(record.account, record.key, stage, std::move(facts));
}

MoneyRecord MoneyJournal::Store(int account, const std::string& key, const std::string& stage, Json facts) {
    Json journal = Load(account);
    // One count serves all records of the account: after attempt 4 the next write is 5, whatever
    // its key. Load keeps the count below the largest int, so adding 1 cannot overflow.
    const int attempt = journal[kLastAttempt].get<int>() + 1;
    journal[kLastAttempt] = attempt;
    journal[kRecords][key] = {{"stage", stage}, {"facts", facts}, {"attempt", attempt}};
    Store(account, journal);
    engine::Log::Info("[MoneyJournal] {} of {} is at {}", key, account, stage);
    return {.key = key, .stage = stage, .facts = std::move(facts), .attempt = attempt, .account = account};
}

bool MoneyJournal::IsAt(const MoneyRecord& sent) const {
    const std::optional<MoneyRecord> now = Find(sent.account, sent.key);
    // A settled record is gone and one written again has another attempt, so a late answer to an
    // earlier step fails here either way.
    return now && now->attempt == sent.attempt;
}

void MoneyJournal::Settle(const MoneyRecord& record) {
    Json journal = Load(record.account);
    if (journal[kRecords].erase(record.key) > 0) {
        Store(record.account, journal);
        engine::Log::Info("[MoneyJournal] {} of {} is settled", record.key, record.account);
    }
}

void MoneyJournal::Release(const MoneyRecord& record) {
    _inHandThisRun.erase({record.account, record.key});
}

bool MoneyJournal::IsHere(const MoneyRecord& record) const {
    return record.account == _player.GetUserId();
}

void MoneyJournal::Sending(const MoneyRecord& record) {
    _out.emplace(record.account, record.key);
}

void MoneyJournal::Landed(const MoneyRecord& record) {
    // Erasing by iterator takes one mark; by value it would take all equal ones. With two calls
    // out for a key, the first answer leaves the key out still.
    if (const auto mark = _out.find({record.account, record.key}); mark != _out.end()) {
        _out.erase(mark);
    }
}

bool MoneyJournal::IsOut(const std::string& key) const {
    return IsOut(_player.GetUserId(), key);
}

void MoneyJournal::AddSettler(std::string prefix, Settler settler) {
    _settlers.emplace_back(std::move(prefix), std::move(settler));
}

void MoneyJournal::SettleAll() {
    // FindAll returns copies, so a settler may write or settle records during the loop.
    for (const MoneyRecord& record : FindAll("")) {
        // A call is only ever sent for a record in hand, which is let go only once the call has ended.
        if (!_inHandThisRun.emplace(record.account, record.key).second) {
            continue;
        }
        // The first settler added wins where several prefixes fit. A record that no prefix fits
        // stays open and keeps its in-hand mark.
        const auto road =
            std::ranges::find_if(_settlers, [&](const auto& settler) { return record.key.starts_with(settler.first); });
        if (road != _settlers.end()) {
            road->second(record);
        }
    }
}

std::string MoneyJournal::StorageKey(int account) {
    return fmt::format("MoneyJournal.{}", account);
}

// Records are independent of each other: a text that something outside the game has cut short or garbled keeps every
// record that ends before the damage. A record cut through its body keeps its key, with no stage and no facts, since
// for some roads the key alone says that something may be owed; only what is left unreadable is dropped.
Json MoneyJournal::Load(int account) const {
    const std::string text = _preferences.GetString(StorageKey(account)).value_or("{}");
    Json journal = Json::object();
    std::string topKey;
    std::string recordKey;
    // Runs during the parse, so what it copies outlives a parse that fails. In
    // {"records":{"heart":{}}} the key records comes at depth 1, and both the key heart and the
    // brace that closes its body at depth 2. Clearing recordKey at that brace lets a key left over
    // show a body that did not end.
    const auto salvage = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key && depth == 1) {
            topKey = parsed.get<std::string>();
        } else if (event == Json::parse_event_t::key && depth == 2 && topKey == kRecords) {
            recordKey = parsed.get<std::string>();
        } else if (event == Json::parse_event_t::object_end && depth == 2 && topKey == kRecords) {
            journal[kRecords][recordKey] = parsed;
            recordKey.clear();
        } else if (event == Json::parse_event_t::value && depth == 1 && topKey == kLastAttempt) {
            journal[kLastAttempt] = parsed;
        }
        return true;
    };
    const bool isWhole = !Json::parse(text, salvage, /*allow_exceptions=*/false).is_discarded();
    if (!journal.contains(kRecords)) {
        journal[kRecords] = Json::object();
    }
    const bool isCut = !isWhole && !recordKey.empty();
    if (isCut) {
        journal[kRecords][recordKey] = Json::object();
    }
    for (auto record = journal[kRecords].begin(); record != journal[kRecords].end();) {
        record = record->is_object() ? std::next(record) : journal[kRecords].erase(record);
    }
    // The count starts again where it cannot go on, but beyond every record that is kept: only a record's own
    // attempts need to differ.
    const Json& last = journal[kLastAttempt];
    if (!last.is_number_integer() || last.get<std::int64_t>() < 0 ||
        last.get<std::int64_t>() >= std::numeric_limits<int>::max()) {
        journal[kLastAttempt] = 0;
    }
    for (const auto& [key, stored] : journal[kRecords].items()) {
        const MoneyRecord record = RecordOf(0, key, stored);
        // If the count is lost and records at 3 and 8 are kept, it becomes 8 and the next write is
        // 9. An attempt at the largest int is passed over, since nothing could follow it.
        if (record.attempt >= journal[kLastAttempt].get<int>() && record.attempt < std::numeric_limits<int>::max()) {
            journal[kLastAttempt] = record.attempt;
        }
    }
    if (!isWhole) {
        // Told once: what is kept is written back whole.
        engine::Log::Warning(
            "[MoneyJournal] The journal of {} is damaged: {} of its records are kept, and {} is dropped", account,
            journal[kRecords].size(),
            isCut ? fmt::format("what {} held and what followed it", recordKey) : std::string("what followed them"));
        // Saved here and not through Store, so that a read does not raise OnChanged.
        _preferences.SetString(StorageKey(account), journal.dump());
        _preferences.Save();
    }
    return journal;
}

void MoneyJournal::Store(int account, const Json& journal) {
    // Saved before the event, so a listener that reads the journal finds the change.
    _preferences.SetString(StorageKey(account), journal.dump());
    _preferences.Save();
    _onChanged.Raise();
}

}  // namespace core
