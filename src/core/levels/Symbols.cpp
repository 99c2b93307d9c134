/*
 * Converts between UTF-8 and 16-bit symbols, and compares symbols without regard to case. A
 * character takes one to three bytes here, which is as far as 16 bits reach, and the number of
 * leading one bits in its first byte tells how many.
 */
#include "core/levels/Symbols.h"

#include <bit>
#include <cwctype>

namespace core {
namespace {

constexpr unsigned kFirstOfTwoBytes = 0x80;
constexpr unsigned kFirstOfThreeBytes = 0x800;
constexpr unsigned kTwoByteLead = 0xC0;
constexpr unsigned kThreeByteLead = 0xE0;
constexpr unsigned kTailMark = 0x80;
constexpr unsigned kTailMask = 0x3F;
constexpr unsigned kTailBits = 6;
constexpr unsigned kLeadMask = 0x7F;

char Tail(unsigned bits) {
    return static_cast<char>(kTailMark | (bits & kTailMask));
}

}  // namespace

std::string SymbolText(char16_t symbol) {
    const unsigned code = symbol;
    if (code < kFirstOfTwoBytes) {
        return {static_cast<char>(code)};
    }
    if (code < kFirstOfThreeBytes) {
        // For é, code 0xE9, the lead is 0xC0 | 3 = 0xC3 and the tail 0x80 | 0x29 = 0xA9.
        return {static_cast<char>(kTwoByteLead | code >> kTailBits), Tail(code)};
    }
    return {static_cast<char>(kThreeByteLead | code >> (2 * kTailBits)), Tail(code >> kTailBits), Tail(code)};
}

std::optional<std::u16string> ToSymbols(std::string_view text) {
    std::u16string symbols;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const int ones = std::countl_one(lead);
        const std::size_t length = ones == 0 ? 1 : ones;
        // A single leading one marks a tail byte, which cannot begin a character; four or more
        // would need over 16 bits. The length check catches text cut off inside a character.
        if (ones == 1 || ones > 3 || length > text.size()) {
            return std::nullopt;
        }
        // Strips the length marks: for 0xC3 the mask is 0x7F >> 2 = 0x1F, which leaves 3.
        unsigned code = lead & (kLeadMask >> ones);
        for (const char tail : text.substr(1, length - 1)) {
            code = code << kTailBits | (static_cast<unsigned char>(tail) & kTailMask);
        }
        symbols.push_back(static_cast<char16_t>(code));
        text.remove_prefix(length);
    }
    return symbols;
}

bool SameIgnoringCase(char16_t left, char16_t right) {
    // towlower follows the C locale in force, so the answer can change with it.
    return std::towlower(left) == std::towlower(right);
}

}  // namespace core
