/*
 * Keeps accounts, identities, sessions, words and purchases in one SQLite database, which is
 * checked before the constructor returns. An account's books are a single JSON text that is
 * replaced as a whole, while words and purchases are rows that change as soon as their method
 * runs. Transact makes the changes of one piece of work take effect together or not at all. Tokens
 * and identity secrets are turned into digests before they reach a query.
 */
#include "backend/ledger/Ledger.h"

#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "backend/ledger/BooksText.h"
#include "backend/ledger/Secrets.h"

namespace backend {
namespace {

constexpr const char* kFileName = "backend.sqlite";
constexpr int kApplicationId = 0x51554C59;
// Must match the user_version of the file, or opening fails. There is no step here that converts
// an older file.
constexpr int kVersion = 1;
constexpr int kBusyTimeoutMs = 5000;
constexpr int kSessionsPerAccount = 32;

// The UNIQUE and PRIMARY KEY rules do real work: AddWord finds duplicates by them, and Link
// replaces a row by them. NOCASE makes words that differ only in the case of ASCII letters equal.
constexpr const char* kTables = R"(
    CREATE TABLE accounts (id INTEGER PRIMARY KEY, books TEXT NOT NULL);
    CREATE TABLE identities (kind INTEGER, digest TEXT, account INTEGER NOT NULL, PRIMARY KEY (kind, digest));
    CREATE TABLE sessions (id INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE, account INTEGER NOT NULL);
    CREATE TABLE words (
        id INTEGER PRIMARY KEY, account INTEGER NOT NULL, kind INTEGER NOT NULL, level INTEGER NOT NULL,
        word TEXT NOT NULL COLLATE NOCASE, UNIQUE (account, kind, level, word));
    CREATE TABLE purchases (
        id INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE, account INTEGER NOT NULL, product TEXT NOT NULL);
)";

// Binds the values in order to the question marks, which SQLite counts from 1. A bound string is
// copied, so a temporary such as a digest may be gone before the statement is stepped.
template <class... Values>
SQLite::Statement Query(SQLite::Database& database, const char* sql, const Values&... values) {
    SQLite::Statement statement(database, sql);
    int index = 0;
    (statement.bind(++index, values), ...);
    return statement;
}

// Tells a missing row from a number: no row gives an empty optional.
std::optional<int> FirstNumber(SQLite::Statement statement) {
    return statement.executeStep() ? std::optional(statement.getColumn(0).getInt()) : std::nullopt;
}

void CreateTablesIfNew(SQLite::Database& database) {
    // Takes the write lock before looking, so that two processes opening a new file cannot both
    // create the tables. The second waits, then finds them there.
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    // Only a database with nothing in it gets the tables. Any other is left for CheckSoundness to
    // judge, and the transaction ends without a change.
    if (database.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0) {
        database.exec(kTables);
        database.exec(fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {}", kApplicationId, kVersion));
        transaction.commit();
    }
}

void CheckSoundness(SQLite::Database& database) {
    if (database.execAndGet("PRAGMA application_id").getInt() != kApplicationId ||
        database.execAndGet("PRAGMA user_version").getInt() != kVersion) {
        throw std::runtime_error("it belongs to another program or version");
    }
    if (database.execAndGet("PRAGMA quick_check").getString() != "ok") {
        throw std::runtime_error("it is damaged");
    }
    // Parses each account's books just to see that it can be done. One unreadable text stops the
    // opening here rather than failing later in a player's call.
    for (SQLite::Statement accounts(database, "SELECT books FROM accounts"); accounts.executeStep();) {
        BooksFromText(accounts.getColumn(0).getString());
    }
}

std::unique_ptr<SQLite::Database> OpenDatabase(const std::filesystem::path& dataDir) {
    const std::string file = dataDir.empty() ? ":memory:" : (dataDir / kFileName).string();
    try {
        if (!dataDir.empty()) {
            std::filesystem::create_directories(dataDir);
        }
        auto database =
            std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
        // Closing a database writes its log into it, which must not happen to a damaged one.
        sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        CreateTablesIfNew(*database);
        CheckSoundness(*database);
        // The database has passed its checks, so closing may write the log into it again.
        sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        // A commit is in the system's hands before its call is answered, without waiting for the disk.
        database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        return database;
    } catch (const std::exception& error) {
        // Gives every failure above one form that names the file, whether it came from the file
        // system, SQLite or the JSON parser.
        throw std::runtime_error(
            fmt::format("The database {} cannot be read ({}). It was left as it is.", file, error.what()));
    }
}

template <class Enum>
int Code(Enum value) {
    return static_cast<int>(value);
}

}  // namespace

Ledger::Ledger(const std::filesystem::path& dataDir) : _database(OpenDatabase(dataDir)) {}

// Defined here because the header only declares SQLite::Database, and the unique_ptr needs the
// whole type to delete it.
Ledger::~Ledger() = default;

// If the work throws, commit is not reached and the transaction's destructor rolls everything
// back. The work must not call Transact again, since SQLite does not nest transactions.
void Ledger::Transact(const std::function<void()>& work) {
    SQLite::Transaction transaction(*_database, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    transaction.commit();
}

int Ledger::AddAccount(const Books& books) {
    Query(*_database, "INSERT INTO accounts (books) VALUES (?)", ToText(books)).exec();
    // SQLite numbers the rows from 1, which leaves 0 free to mean no account.
    return static_cast<int>(_database->getLastInsertRowid());
}

Books Ledger::Load(int account) {
    auto row = Query(*_database, "SELECT books FROM accounts WHERE id = ?", account);
    Require(row.executeStep(), Status::InvalidArgument, "There is no such account.");
    return BooksFromText(row.getColumn(0).getString());
}

void Ledger::Save(int account, const Books& books) {
    Query(*_database, "UPDATE accounts SET books = ? WHERE id = ?", ToText(books), account).exec();
}

std::optional<int> Ledger::FindAccount(const Identity& identity) {
    return FirstNumber(Query(*_database, "SELECT account FROM identities WHERE kind = ? AND digest = ?",
                             Code(identity.kind), DigestOf(identity.secret)));
}

// An identity that is already linked is moved to the given account, because REPLACE removes the
// row with the same kind and digest.
void Ledger::Link(const Identity& identity, int account) {
    Query(*_database, "REPLACE INTO identities VALUES (?, ?, ?)", Code(identity.kind), DigestOf(identity.secret),
          account)
        .exec();
}

void Ledger::MoveIdentities(int from, int to) {
    Query(*_database, "UPDATE identities SET account = ? WHERE account = ?", to, from).exec();
}

// The plain token leaves only through the return value; the table holds its digest.
std::string Ledger::BeginSession(int account) {
    std::string token = NewToken();
    Query(*_database, "INSERT INTO sessions (digest, account) VALUES (?, ?)", DigestOf(token), account).exec();
    // Runs after the insert, so the new session counts among those kept. The newest 32 are skipped
    // by the offset and the rest deleted: a 33rd session ends the one with the lowest id. LIMIT -1
    // means no limit and is there because SQLite allows OFFSET only with LIMIT.
    Query(*_database,
          "DELETE FROM sessions WHERE id IN (SELECT id FROM sessions WHERE account = ? ORDER BY id DESC LIMIT -1 "
          "OFFSET ?)",
          account, kSessionsPerAccount)
        .exec();
    return token;
}

std::optional<int> Ledger::FindSession(const std::string& token) {
    return FirstNumber(Query(*_database, "SELECT account FROM sessions WHERE digest = ?", DigestOf(token)));
}

// A duplicate is ignored instead of failing, and the count of changed rows tells which it was:
// "Cat" after "cat" in the same list changes 0 rows and gives false.
bool Ledger::AddWord(const WordList& list, const std::string& word) {
    return Query(*_database, "INSERT OR IGNORE INTO words (account, kind, level, word) VALUES (?, ?, ?, ?)",
                 list.account, Code(list.kind), list.level, word)
               .exec() > 0;
}

bool Ledger::HasWord(const WordList& list, const std::string& word) {
    return Query(*_database, "SELECT 1 FROM words WHERE account = ? AND kind = ? AND level = ? AND word = ?",
                 list.account, Code(list.kind), list.level, word)
        .executeStep();
}

std::vector<std::string> Ledger::Words(const WordList& list) {
    // The test "? IN (0, level)" is true for every row when the level asked for is 0, and
    // otherwise only for rows of that level. Grouping then lists a word found on several levels
    // once, at the place of its first finding.
    auto rows = Query(
        *_database,
        "SELECT word FROM words WHERE account = ? AND kind = ? AND ? IN (0, level) GROUP BY word ORDER BY min(id)",
        list.account, Code(list.kind), list.level);
    std::vector<std::string> words;
    while (rows.executeStep()) {
        words.push_back(rows.getColumn(0).getString());
    }
    return words;
}

// Deletes the lists of one kind from the lowest level up to and including the given one; other
// kinds stay.
void Ledger::ForgetWordsUpTo(const WordList& lastList) {
    Query(*_database, "DELETE FROM words WHERE account = ? AND kind = ? AND level <= ?", lastList.account,
          Code(lastList.kind), lastList.level)
        .exec();
}

std::optional<Purchase> Ledger::FindPurchase(const std::string& token) {
    auto row = Query(*_database, "SELECT id, account, product FROM purchases WHERE digest = ?", DigestOf(token));
    if (!row.executeStep()) {
        return std::nullopt;
    }
    return Purchase{row.getColumn("id").getInt(), row.getColumn("account").getInt(),
                    row.getColumn("product").getString()};
}

// A token can be entered once. A second insert breaks the UNIQUE rule and throws, so look with
// FindPurchase first.
Purchase Ledger::AddPurchase(const std::string& token, int account, const std::string& product) {
    Query(*_database, "INSERT INTO purchases (digest, account, product) VALUES (?, ?, ?)", DigestOf(token), account,
          product)
        .exec();
    return {static_cast<int>(_database->getLastInsertRowid()), account, product};
}

}  // namespace backend
