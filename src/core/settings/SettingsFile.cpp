/*
 * Loads a data file and parses it under its own name.
 */
#include "core/settings/SettingsFile.h"

#include "engine/storage/Assets.h"

namespace core {

DataRow ReadSettingsFile(const std::string& name) {
    return DataRow::Parse(engine::Assets::ReadData(name), name);
}

}  // namespace core
