#include "play/level/LevelLibrary.h"

namespace play {

const core::LevelList& LevelLibrary::Read(std::optional<core::LevelList>& list, const std::string& fileName) const {
    if (!list) {
        list.emplace(_readFile(fileName), fileName);
    }
    return *list;
}

}  // namespace play
