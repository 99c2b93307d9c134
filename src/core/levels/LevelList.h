#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/levels/DataError.h"
#include "core/levels/LevelData.h"

namespace core {

// A file of levels. A screen plays one level out of hundreds, so the list only notes where each one
// lies in the text and parses it when it is asked for. Every answer is a fresh copy to play on.
// The constructor throws DataError for a broken list, and the lookups for a broken level.
class LevelList {
public:
    LevelList(std::string json, std::string fileName);
    // Over a text that outlives the list, such as the program's own copy of its file. The list tells of each stretch of
    // the text that it has read and will not need again soon.
    using ReadHook = std::function<void(std::string_view)>;
    LevelList(std::string_view kept, std::string fileName, ReadHook afterReading);

    [[nodiscard]] int Count() const { return static_cast<int>(_entries.size()); }
    [[nodiscard]] int GetMaxLevelNumber() const;

    // For the classic game, where level n must stand in row n.
    [[nodiscard]] LevelData Level(int number) const;
    // For the daily challenge: the first level with this number, wherever it stands.
    [[nodiscard]] std::optional<LevelData> Find(int number) const;

private:
    LevelList(std::shared_ptr<const std::string> owned, std::string fileName, ReadHook afterReading);
    LevelList(std::shared_ptr<const std::string> owned, std::string_view json, std::string fileName,
              ReadHook afterReading);

    struct Entry {
        std::size_t begin = 0;
        std::size_t length = 0;
        int number = 0;
    };

    void FindEntries();
    [[nodiscard]] int ReadNumber(std::size_t index) const;
    [[nodiscard]] LevelData Read(std::size_t index) const;
    [[nodiscard]] std::string_view TextOf(std::size_t index) const;
    [[nodiscard]] std::string PlaceOf(std::size_t index) const;

    std::shared_ptr<const std::string> _owned;
    std::string_view _json;
    std::string _fileName;
    ReadHook _afterReading;
    std::vector<Entry> _entries;
};

}  // namespace core
