/*
 * Checks the win popup's rules as plain functions of numbers, without a game.
 */
#include <gtest/gtest.h>

#include "meta/popups/win/WinRules.h"

namespace meta {
namespace {

TEST(WinRules, CoinsAreOfferedForTheFirstCompletionOfAMultipleOfTheCitysLength) {
    EXPECT_TRUE(OffersCoinReward(5, 5, 4));
    EXPECT_TRUE(OffersCoinReward(10, 5, 9));
    // The arguments are the level won, the city's length and the levels completed before.
    EXPECT_FALSE(OffersCoinReward(6, 5, 5));
    EXPECT_FALSE(OffersCoinReward(5, 5, 5));
    EXPECT_FALSE(OffersCoinReward(1, 1, 0));
}

TEST(WinRules, TheButtonsDependOnTheRewardAndTheMapLevel) {
    // Map level 25 brings the doubling; points come at 32 and 39, but never beside a coin reward.
    const std::tuple<bool, int, WinButtons> cases[] = {
        {true, 24, {.soloClaim = true}},
        {true, 25, {.claim = true, .doubled = true}},
        {true, 32, {.claim = true, .doubled = true}},
        {false, 25, {.next = true}},
        {false, 31, {.next = true}},
        {false, 32, {.next = true, .geniusPoints = true}},
        {false, 38, {.next = true}},
        {false, 39, {.next = true, .geniusPoints = true}},
    };
    for (const auto& [offersReward, mapLevel, buttons] : cases) {
        EXPECT_EQ(ButtonsFor(offersReward, mapLevel), buttons) << "map level " << mapLevel;
    }
}

TEST(WinRules, TheBarStartsOneStepBackExceptInACityOfOneLevel) {
    EXPECT_DOUBLE_EQ(FillBeforeStep(1, 5), 0);
    // Four of five steps are filled before the fifth.
    EXPECT_DOUBLE_EQ(FillBeforeStep(5, 5), 0.8);
    EXPECT_DOUBLE_EQ(FillBeforeStep(1, 1), 1);
}

}  // namespace
}  // namespace meta
