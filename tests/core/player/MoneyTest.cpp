/*
 * Pins the text that amounts in cents are written as, and integer arithmetic that stops at the
 * ends of int instead of overflowing.
 */
#include <climits>

#include <gtest/gtest.h>

#include "core/Money.h"

namespace core {
namespace {

TEST(Money, CentsAreWrittenExactlyAtAnySize) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0.00"},       {1205, "12.05"},          {-7, "-0.07"},
        {-1200, "-12.00"}, {INT_MAX, "21474836.47"}, {INT64_MIN, "-92233720368547758.08"},
    };
    for (const auto& [cents, text] : cases) {
        EXPECT_EQ(FormatCents(cents), text);
    }
}

TEST(Money, ArithmeticStopsAtTheEndsOfTheRange) {
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    // The sum is -1, well within the range, so nothing is cut off.
    EXPECT_EQ(SaturatingAdd(INT_MAX, INT_MIN), -1);
    EXPECT_EQ(SaturatingSubtract(INT_MIN, 1), INT_MIN);
    EXPECT_EQ(SaturatingMultiply(INT_MAX, -2), INT_MIN);
    // The true result, 2147483648, is one more than an int can hold.
    EXPECT_EQ(SaturatingAbs(INT_MIN), INT_MAX);
}

}  // namespace
}  // namespace core
