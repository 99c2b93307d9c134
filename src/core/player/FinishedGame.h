#pragma once

#include <functional>

#include "core/player/PlayerController.h"
#include "engine/storage/Preferences.h"

namespace core {

// Whether the player has solved every level. The backend never counts the last one, so its win is remembered on the
// device for each account; a count that reached it all the same, as an older build had it made, says the same.
class FinishedGame {
public:
    // The last level is read when it is first asked for: the level list is not needed before.
    FinishedGame(const PlayerController& player, engine::Preferences& preferences, std::function<int()> lastLevel);

    int LastLevel() const;
    bool IsFinished() const;
    // What the screens show as solved: the backend's count, and the last level, which it never counts, once won.
    int SolvedLevels() const;
    // The level that the start after a login asks for: the one after the map level, and never one past the last.
    int LevelToStart() const;

    // The last level has been won on this device.
    void Finish();
    // The map has news for the player once after a finish, or when the game opens on a finished one.
    void Announce() { _isNews = true; }
    bool TakeNews() { return std::exchange(_isNews, false) && IsFinished(); }

private:
    std::string KeyOfAccount() const;

    const PlayerController& _player;
    engine::Preferences& _preferences;
    std::function<int()> _readLastLevel;
    mutable int _lastLevel = 0;
    bool _isNews = false;
};

}  // namespace core
