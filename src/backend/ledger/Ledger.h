#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/Books.h"
#include "backend/Server.h"

namespace SQLite {
class Database;
}

namespace backend {

// The numbers are the word types of the wire. The level words whose points were paid are not served: unlike the found
// words of a level, they stay when the level is played again.
enum class WordKind { Level = 1, Bonus, Daily, Paid };

// One list of found words.
struct WordList {
    int account = 0;
    WordKind kind = WordKind::Level;
    int level = 0;
};

struct Purchase {
    int id = 0;
    int account = 0;
    std::string product;
};

// The backend's database. Tokens and device ids go into it only as digests.
class Ledger {
public:
    // With an empty path it is kept in memory. A file that is no sound ledger is left as it is, and
    // std::runtime_error says so.
    explicit Ledger(const std::filesystem::path& dataDir);
    ~Ledger();

    void Transact(const std::function<void()>& work);

    int AddAccount(const Books& books);
    Books Load(int account);
    void Save(int account, const Books& books);

    std::optional<int> FindAccount(const Identity& identity);
    void Link(const Identity& identity, int account);
    void MoveIdentities(int from, int to);

    // Gives the session's access token. An account's oldest sessions end as new ones begin.
    std::string BeginSession(int account);
    std::optional<int> FindSession(const std::string& token);

    // False if the list has the word already, in whatever letter case.
    bool AddWord(const WordList& list, const std::string& word);
    bool HasWord(const WordList& list, const std::string& word);
    // In the order of their finding. Level 0 stands for every level.
    std::vector<std::string> Words(const WordList& list);
    void ForgetWordsUpTo(const WordList& lastList);

    std::optional<Purchase> FindPurchase(const std::string& token);
    Purchase AddPurchase(const std::string& token, int account, const std::string& product);

private:
    std::unique_ptr<SQLite::Database> _database;
};

}  // namespace backend
