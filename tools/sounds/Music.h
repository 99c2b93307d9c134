#pragma once

#include "sounds/Track.h"

namespace tools {

// A light stroll in F major, for the world map.
[[nodiscard]] Track MapMusic();

// Slow and sparse, to think over. It is in C major like the effects, so the letters' notes fit into it.
[[nodiscard]] Track GameMusic();

}  // namespace tools
