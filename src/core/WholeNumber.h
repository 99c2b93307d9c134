#pragma once

#include <optional>
#include <string_view>

namespace core {

std::string_view TrimBlanks(std::string_view text);

// Decimal digits within the 32-bit range, with an optional sign and blanks around them.
std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace core
