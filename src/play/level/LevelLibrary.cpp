/*
 * Reads a level list on the first request and keeps it in the caller's optional, so later requests
 * get the same object without another read.
 */
#include "play/level/LevelLibrary.h"

namespace play {

const core::LevelList& LevelLibrary::Read(std::optional<core::LevelList>& list, const std::string& fileName) const {
    if (!list) {
        if (_readFile) {
            list.emplace(_readFile(fileName), fileName);
        } else {
            list.emplace(engine::Assets::Embedded(fileName), fileName,
                         [](std::string_view read) { engine::Assets::LetGo(read); });
        }
    }
    return *list;
}

}  // namespace play
