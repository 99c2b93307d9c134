#pragma once

#include "core/player/FinishedGame.h"

namespace meta {

// The levels that the path map lets the player enter: the solved ones and the next.
inline int OpenLevelsCount(const core::FinishedGame& finishedGame) {
    return finishedGame.SolvedLevels() + 1;
}

}  // namespace meta
