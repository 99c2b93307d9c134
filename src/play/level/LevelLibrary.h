#pragma once

#include <functional>
#include <optional>

#include "core/levels/LevelList.h"
#include "engine/storage/Assets.h"

namespace play {

// The level files. Each is read when it is first needed, and kept for the run.
class LevelLibrary {
public:
    // Gives the text of a data file.
    using FileReader = std::function<std::string(const std::string& fileName)>;

    // With none, the lists are read where the program holds its files, without a copy.
    explicit LevelLibrary(FileReader readFile = {}) : _readFile(std::move(readFile)) {}

    const core::LevelList& Classic() { return Read(_classic, "levels.json"); }
    const core::LevelList& Daily() { return Read(_daily, "daily_challenge.json"); }

private:
    const core::LevelList& Read(std::optional<core::LevelList>& list, const std::string& fileName) const;

    FileReader _readFile;
    std::optional<core::LevelList> _classic;
    std::optional<core::LevelList> _daily;
};

}  // namespace play
