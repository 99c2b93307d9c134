#pragma once

#include <string>
#include <vector>

#include "sounds/Track.h"

namespace tools {

struct Sound {
    // A member of the game's SoundsNames, and the name of its file.
    std::string name;
    Track track;
};

// Synthesises every sound of the game.
[[nodiscard]] std::vector<Sound> MakeSoundBank();

}  // namespace tools
