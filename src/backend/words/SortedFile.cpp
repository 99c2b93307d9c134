/*
 * Maps a file read-only and finds lines by binary search over byte offsets, without an index of
 * lines. The views handed out point into the mapping, so they are valid only while this object or
 * a copy sharing the mapping lives.
 */
#include "backend/words/SortedFile.h"

#include <stdexcept>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace backend {

SortedFile::SortedFile(const std::filesystem::path& path) {
    void* start = MAP_FAILED;
    std::size_t size = 0;
    if (const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
        size = lseek(file, 0, SEEK_END);
        // The mapping stays valid after the descriptor is closed. An empty file ends in the
        // exception below, since mmap refuses a length of zero.
        start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
        close(file);
    }
    if (start == MAP_FAILED) {
        throw std::runtime_error("The word file " + path.string() + " cannot be read. scripts/setup installs it.");
    }
    _mapping.reset(start, [size](void* mapped) { munmap(mapped, size); });
    _text = {static_cast<const char*>(start), size};
}

bool SortedFile::HasLine(std::string_view line) const {
    // LineAt returns an empty view past the end, which an empty line would wrongly equal.
    return !line.empty() && LineAt(FirstLineNotBefore(line)) == line;
}

std::vector<std::string_view> SortedFile::LinesStartingWith(std::string_view prefix) const {
    std::vector<std::string_view> lines;
    for (std::size_t offset = FirstLineNotBefore(prefix); offset < _text.size(); offset += lines.back().size() + 1) {
        const std::string_view line = LineAt(offset);
        if (!line.starts_with(prefix)) {
            break;
        }
        lines.push_back(line);
    }
    return lines;
}

std::string_view SortedFile::LineAt(std::size_t offset) const {
    return offset < _text.size() ? _text.substr(offset, _text.find('\n', offset) - offset) : std::string_view();
}

// Both bounds stay at line starts or past the end. In "ant\nbee\ncat\n" with key "bee", the middle
// 6 falls back to the line at 4, so high becomes 4; then the middle 2 falls back to "ant" at 0, so
// low becomes 4, the answer.
std::size_t SortedFile::FirstLineNotBefore(std::string_view key) const {
    std::size_t low = 0;
    std::size_t high = _text.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::size_t lineBreak = _text.substr(0, middle).rfind('\n');
        const std::size_t start = lineBreak == std::string_view::npos ? 0 : lineBreak + 1;
        if (const std::string_view line = LineAt(start); line < key) {
            low = start + line.size() + 1;
        } else {
            high = start;
        }
    }
    return low;
}

}  // namespace backend
