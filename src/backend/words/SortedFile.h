#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace backend {

// A text file whose lines are sorted by their bytes. It is mapped and searched where it lies, so that
// opening it costs nothing, whatever its size.
class SortedFile {
public:
    // Throws std::runtime_error if the file cannot be read.
    explicit SortedFile(const std::filesystem::path& path);

    bool HasLine(std::string_view line) const;
    std::vector<std::string_view> LinesStartingWith(std::string_view prefix) const;
    std::string_view LineAt(std::size_t offset) const;

private:
    std::size_t FirstLineNotBefore(std::string_view key) const;

    std::shared_ptr<void> _mapping;
    std::string_view _text;
};

}  // namespace backend
