#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// A level's letters are 16-bit symbols, while the rest of the game speaks UTF-8.
[[nodiscard]] std::string SymbolText(char16_t symbol);

// Nothing when the text is broken, or holds a character that does not fit in 16 bits.
[[nodiscard]] std::optional<std::u16string> ToSymbols(std::string_view text);

// Compares by the rules of the device's language.
[[nodiscard]] bool SameIgnoringCase(char16_t left, char16_t right);

}  // namespace core
