#include "play/level/LevelLibrary.h"

#include "engine/storage/Assets.h"

namespace play {

const core::LevelList& LevelLibrary::Read(std::optional<core::LevelList>& list, const std::string& fileName) {
    if (!list) {
        list.emplace(engine::Assets::ReadData(fileName), fileName);
    }
    return *list;
}

}  // namespace play
