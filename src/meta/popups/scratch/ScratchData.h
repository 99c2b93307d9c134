#pragma once

#include <vector>

#include <protocol/scratch_card.pb.h>

#include "core/Currency.h"

namespace meta {

// What a cell shows, or what a card pays. The count of cash is in cents.
struct ScratchData {
    core::TypeCurrency type = core::TypeCurrency::EMPTY;
    int count = 0;

    bool operator==(const ScratchData&) const = default;
};

ScratchData PrizeOf(const scratchCard::ResponseScratchCardDto& card);

// The cells, from entries such as "COIN_CURRENCY:50" or "2:50". One of an unknown currency is skipped; one without
// a count throws std::invalid_argument.
std::vector<ScratchData> ParsePayload(const scratchCard::ResponseScratchCardDto& card);

}  // namespace meta
