#pragma once

#include "core/player/PlayerController.h"

namespace meta {

// The levels that the path map lets the player enter: the completed ones and the next.
inline int OpenLevelsCount(const core::PlayerController& player) {
    return player.GetLevel() + 1;
}

}  // namespace meta
