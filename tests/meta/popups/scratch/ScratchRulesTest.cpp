/*
 * Tests two rules of the scratch card without starting a game: how payload entries of the form
 * currency:count become cells, and which pixels one dab of the brush clears.
 */
#include <gtest/gtest.h>

#include "meta/popups/scratch/ScratchCardEffect.h"
#include "meta/popups/scratch/ScratchData.h"

namespace meta {
namespace {

using core::TypeCurrency;

std::vector<ScratchData> Parse(const std::vector<std::string>& entries) {
    scratchCard::ResponseScratchCardDto card;
    card.mutable_payload()->Add(entries.begin(), entries.end());
    return ParsePayload(card);
}

TEST(ScratchPayload, NamesAndNumbersAreCurrenciesAndOtherEntriesAreSkipped) {
    const std::vector<ScratchData> cells{
        {TypeCurrency::COIN_CURRENCY, 50}, {TypeCurrency::REAL_CURRENCY, 250}, {TypeCurrency::BOOSTER_WAND, 0}};
    // Number 1 is REAL_CURRENCY, and what follows its count is ignored. The lower-case name and
    // the numbers 9 and -1 match no currency and are skipped without an error, while a count of 0
    // is kept.
    EXPECT_EQ(Parse({"COIN_CURRENCY:50", "coin_currency:5", "1:250:more", "9:1", "-1:1", "BOOSTER_WAND:0"}), cells);
}

TEST(ScratchPayload, ACellWithoutAWholeCountIsAnError) {
    // The last entry is a whole number too large for a 32-bit int, and it must raise the same
    // exception as a missing or fractional count.
    for (const char* entry : {"COIN_CURRENCY", "2", "COIN_CURRENCY:", "COIN_CURRENCY:1.5", "2:99999999999"}) {
        EXPECT_THROW(Parse({entry}), std::invalid_argument) << entry;
    }
}

TEST(ScratchBrush, ItClearsTheDiscAsFarAsItLiesInThePicture) {
    const struct {
        int x;
        int y;
        // Rows of the picture, with # for opaque and a dot for cleared. With radius 2 around (2,
        // 2), the point (0, 2) is cleared but (4, 2) is not: the disc includes its left end and
        // stops short of its right.
        const char* rows;
    } cases[] = {
        {2, 2, "##.## #...# ....# #...#"},
        {-1, 0, ".#### .#### ##### #####"},
        {5, 3, "##### ##### ####. ###.."},
        {40, -40, "##### ##### ##### #####"},
    };
    for (const auto& each : cases) {
        engine::Pixels pixels{5, 4, std::vector<std::uint8_t>(5 * 4 * 4, 255)};
        const bool erased = EraseDisc(pixels, each.x, each.y, 2);
        std::string rows;
        // The fourth byte of a pixel is its alpha, the one that tells cleared from opaque.
        for (int i = 0; i < 5 * 4; ++i) {
            rows += std::string(i > 0 && i % 5 == 0 ? " " : "") + (pixels.bytes[i * 4 + 3] != 0 ? "#" : ".");
        }
        EXPECT_EQ(rows, each.rows);
        EXPECT_EQ(erased, rows.find('.') != std::string::npos);
        // The return value reports a change, not a hit, so the same dab made twice returns false.
        EXPECT_FALSE(EraseDisc(pixels, each.x, each.y, 2));
    }
}

}  // namespace
}  // namespace meta
