#pragma once

#include <string>

#include "core/levels/DataRow.h"
#include "core/levels/LevelData.h"

namespace core {

// Throws DataError for a level that could not be played.
[[nodiscard]] LevelData ReadLevel(const DataRow& row);

// The level as one line of JSON.
[[nodiscard]] std::string WriteLevel(const LevelData& level);

}  // namespace core
