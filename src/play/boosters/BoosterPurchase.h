#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/levels/LetterModelData.h"
#include "core/player/MoneyJournal.h"
#include "core/player/PlayerController.h"

namespace play {

// Counted from the epoch.
int EpochDay(std::chrono::year_month_day date);

// Where the cells that a booster opens are kept, so that they are there after a restart.
struct BoosterBoard {
    // One for each level, or day, that is played.
    std::string name;
    // The preferences key of the board's saved cells, which names the account whose board it is; empty if the board
    // keeps none.
    std::string store;
    // For a board that lasts one day: its epoch day.
    std::optional<int> day;
};

// The boosters bought with the stock or with coins, from the charge to the cells on the grid. What is bought is
// chosen before it is paid for, and its record names it, so that a payment is never taken for nothing: the answer
// saves the cells before they are shown, and a charge whose answer never comes counts as paid, its cells saved when
// the board is laid out again or at the next login; one that the backend refuses opens nothing. What was paid for and
// can no longer open is given back. It hangs on the run, so an answer after the screen has gone still saves what it
// paid for.
class BoosterPurchase : public engine::Living {
public:
    // Shows the bought cells. False if none of them is still closed.
    using Show = std::function<bool()>;

    static constexpr const char* kPrefix = "booster/";

    BoosterPurchase(core::Client& client, core::PlayerController& player, core::MoneyJournal& journal,
                    engine::Preferences& preferences);

    // Sends the charge for the cells. While the level lives, show opens them once they are paid for; onPaid runs
    // before it.
    void Buy(core::TypeCurrency currency, int amount, const BoosterBoard& board,
             const std::vector<core::LetterPositionData>& cells, engine::LifetimeRef level, Show show,
             engine::Action onPaid);

    // The cells of the board whose charge is not yet answered: nothing else may be bought for them.
    std::vector<core::LetterPositionData> Pending(const std::string& board) const;
    // How much of the currency those charges take.
    int Pending(core::TypeCurrency currency) const;

    // Before the board's saved cells are read: a charge in doubt counts as paid, and its cells are saved.
    void SettleBoard(const BoosterBoard& board);
    // The board is solved: a charge for it that is still on its way is given back when it is answered.
    void VoidBoard(const std::string& board);

private:
    // The cells open only on the level that bought them, while the account that paid is in.
    void Paid(const core::MoneyRecord& charged, const engine::LifetimeRef& level, const core::AccountRef& account,
              const Show& show, const engine::Action& onPaid);
    void Refused(const core::MoneyRecord& charged);
    void InDoubt(const core::MoneyRecord& record);
    // False if the board keeps no cells, or no longer exists.
    bool Keep(const core::MoneyRecord& record);
    void Refund(const core::MoneyRecord& record);

    core::Client& _client;
    core::PlayerController& _player;
    core::MoneyJournal& _journal;
    engine::Preferences& _preferences;
};

}  // namespace play
