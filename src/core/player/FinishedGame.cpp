/*
 * Tells whether every level is solved from the player's count, backed by a per-account mark in the
 * preferences when the count is one short.
 */
#include "core/player/FinishedGame.h"

#include <algorithm>

namespace core {

FinishedGame::FinishedGame(const PlayerController& player, engine::Preferences& preferences,
                           std::function<int()> lastLevel)
    : _player(player), _preferences(preferences), _readLastLevel(std::move(lastLevel)) {}

int FinishedGame::LastLevel() const {
    if (_lastLevel < 1) {
        // At least 1, so that zero keeps meaning unread and std::clamp gets a valid range.
        _lastLevel = std::max(_readLastLevel(), 1);
    }
    return _lastLevel;
}

bool FinishedGame::IsFinished() const {
    // A mark of a shorter list of levels says nothing of the levels that have come since.
    const int last = LastLevel();
    const int level = _player.GetLevel();
    // With 50 levels, a count of 50 is enough and 49 needs a mark of 50; once the list grows to
    // 60, neither is.
    return level >= last || (level == last - 1 && _preferences.GetInt(KeyOfAccount()) >= last);
}

int FinishedGame::SolvedLevels() const {
    return IsFinished() ? std::max(_player.GetLevel(), LastLevel()) : _player.GetLevel();
}

int FinishedGame::LevelToStart() const {
    return std::clamp(_player.GetCurrentLevel(), 1, LastLevel());
}

void FinishedGame::Finish() {
    _preferences.SetInt(KeyOfAccount(), LastLevel());
    Announce();
}

std::string FinishedGame::KeyOfAccount() const {
    return fmt::format("AllLevelsSolved.{}", _player.GetUserId());
}

}  // namespace core
