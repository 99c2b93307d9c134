/*
 * Reads and writes whole files as raw bytes, in binary mode so that no line ending is changed.
 */
#include "common/Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tools {

std::string ReadFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Cannot read " + path.string());
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    // Flushed before the test, because an error that surfaced only when the stream closed itself
    // would go unreported.
    if (!(file << bytes << std::flush)) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

}  // namespace tools
