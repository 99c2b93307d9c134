#pragma once

#include <string>

#include "core/levels/DataRow.h"

namespace core {

// A file of data/, by its name. Each kind of settings reads its own when it is made without arguments,
// and throws DataError if the file breaks its rules.
[[nodiscard]] DataRow ReadSettingsFile(const std::string& name);

}  // namespace core
