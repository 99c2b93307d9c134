#pragma once

#include <optional>

#include "core/levels/LevelList.h"

namespace play {

// The level files. Each is read when it is first needed, and kept for the run.
class LevelLibrary {
public:
    const core::LevelList& Classic() { return Read(_classic, "levels.json"); }
    const core::LevelList& Daily() { return Read(_daily, "daily_challenge.json"); }

private:
    static const core::LevelList& Read(std::optional<core::LevelList>& list, const std::string& fileName);

    std::optional<core::LevelList> _classic;
    std::optional<core::LevelList> _daily;
};

}  // namespace play
