#include "meta/popups/scratch/ScratchData.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "core/WholeNumber.h"

namespace meta {
namespace {

// In the order of their codes.
constexpr std::array<std::string_view, 9> kCurrencyNames{
    "EMPTY",       "REAL_CURRENCY",      "COIN_CURRENCY",  "PREMIUM_CURRENCY", "HEART_CURRENCY",
    "GP_CURRENCY", "BOOSTER_LIGHT_BULB", "BOOSTER_TARGET", "BOOSTER_WAND",
};

std::optional<core::TypeCurrency> ParseCurrency(std::string_view text) {
    const auto named = std::ranges::find(kCurrencyNames, text) - kCurrencyNames.begin();
    const auto code = core::ParseWholeNumber(text).value_or(static_cast<int>(named));
    if (code < 0 || code >= std::ssize(kCurrencyNames)) {
        return std::nullopt;
    }
    return static_cast<core::TypeCurrency>(code);
}

int ParseCount(std::string_view entry) {
    if (const std::size_t colon = entry.find(':'); colon != std::string_view::npos) {
        const std::string_view rest = entry.substr(colon + 1);
        if (const auto count = core::ParseWholeNumber(rest.substr(0, rest.find(':')))) {
            return *count;
        }
    }
    throw std::invalid_argument(fmt::format("[ScratchData] The cell \"{}\" has no count", entry));
}

}  // namespace

ScratchData PrizeOf(const scratchCard::ResponseScratchCardDto& card) {
    return {static_cast<core::TypeCurrency>(card.currency()), card.amount()};
}

std::vector<ScratchData> ParsePayload(const scratchCard::ResponseScratchCardDto& card) {
    std::vector<ScratchData> cells;
    for (const std::string_view entry : card.payload()) {
        if (const auto type = ParseCurrency(entry.substr(0, entry.find(':')))) {
            cells.push_back({*type, ParseCount(entry)});
        }
    }
    return cells;
}

}  // namespace meta
