#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tools {

// Both throw std::runtime_error, naming the file, when they fail.
[[nodiscard]] std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tools
