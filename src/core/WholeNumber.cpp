/*
 * Parses strictly: once blanks are trimmed, the whole text must be one number. " +42 " gives 42,
 * while "42x", "4 2", an empty text and 3000000000 give nullopt.
 */
#include "core/WholeNumber.h"

#include <charconv>

namespace core {

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    text = TrimBlanks(text);
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

}  // namespace core
