/*
 * Turns a scratch card answer into ScratchData: the prize from the card's own fields, the cells
 * from its payload entries, each cut at its first colon into a currency and a count.
 */
#include "meta/popups/scratch/ScratchData.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/CurrencyNames.h"
#include "core/WholeNumber.h"

namespace meta {
namespace {

// By its name or by its code.
std::optional<core::TypeCurrency> ParseCurrency(std::string_view text) {
    // A code is turned into its name first, so that both forms end in the same lookup by name.
    const std::optional<int> code = core::ParseWholeNumber(text);
    return core::CurrencyNamed(code ? core::NameOf(static_cast<core::TypeCurrency>(*code)) : text);
}

int ParseCount(std::string_view entry) {
    if (const std::size_t colon = entry.find(':'); colon != std::string_view::npos) {
        const std::string_view rest = entry.substr(colon + 1);
        // Reads up to the next colon, so "2:50:7" gives 50.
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
        // An unknown currency is skipped before its count is read, so such an entry cannot throw,
        // and the cells after it move up one place.
        if (const auto type = ParseCurrency(entry.substr(0, entry.find(':')))) {
            cells.push_back({*type, ParseCount(entry)});
        }
    }
    return cells;
}

}  // namespace meta
