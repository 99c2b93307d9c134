/*
 * Checks how typed dollars and points become whole cents and points, and how points are valued in
 * dollars. Dollars are parsed first and then held against the least payout and the balance, so the
 * tests cover both steps, alone and together.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/Money.h"
#include "core/WholeNumber.h"
#include "meta/popups/cash_out/Amounts.h"

namespace meta {
namespace {

// Drops the sign flag of the parsed amount and keeps an unreadable text apart from an amount of
// zero cents.
std::optional<std::int64_t> ParseCents(std::string_view dollars) {
    const std::optional<TypedDollars> amount = ParseDollars(dollars);
    return amount ? std::optional(amount->cents) : std::nullopt;
}

TEST(Amounts, TypedDollarsAreReadExactly) {
    const std::pair<const char*, std::int64_t> amounts[] = {
        {"250", 25'000},     {"256.02", 25'602},   {"250.999", 25'099},
        {"250.5", 25'050},   {"250.", 25'000},     {".07", 7},
        {" +0250 ", 25'000}, {"-5", -500},         {"0", 0},
        {"0.009", 0},        {"2.5602e2", 25'602}, {"25602E-2", 25'602},
        {"1e-9", 0},         {"0e2147483647", 0},  {"21474836.47", 2'147'483'647},
    };
    for (const auto& [text, cents] : amounts) {
        EXPECT_EQ(ParseCents(text), cents) << text;
    }
    // Each amount from $250.00 to $269.99 must survive formatting and parsing, which a detour
    // through binary fractions could spoil by a cent. The assertion stops at the first miss.
    for (int cents = 25'000; cents < 27'000; ++cents) {
        ASSERT_EQ(ParseCents(core::FormatCents(cents)), cents);
    }
}

TEST(Amounts, HugeDollarsExceedEveryBalanceAndOtherTextsAreNoAmount) {
    // The first is one cent above the largest int. The second is 4,294,992,296 cents, which is
    // 2^32 + 25,000 and would turn into $250.00 if cut to 32 bits.
    for (const char* text : {"21474836.48", "42949922.96", "99999999999999999999999", "1e2147483647"}) {
        // An empty optional compares less than a number, so a text that failed to parse fails here
        // too.
        EXPECT_GT(ParseCents(text), std::numeric_limits<int>::max()) << text;
    }
    for (const char* text : {"", " ", ".", "-", "250,50", "1,000", "$250", "2 50", "1.2.3", "e5", "1e", "--5", "NaN",
                             "Infinity", "inf", "0x10"}) {
        EXPECT_EQ(ParseCents(text), std::nullopt) << text;
    }
}

// What confirming the typed dollars leads to against a balance of $300: a text that is no number does nothing, one of
// nothing or less says that it is invalid, and any amount above zero is held against the least payout and the balance,
// with what is less than a cent cut off.
TEST(Amounts, EveryAmountAboveZeroBelowTheLeastPayoutIsNotEnough) {
    const auto verdict = [](std::string_view dollars) -> std::string {
        const std::optional<TypedDollars> amount = ParseDollars(dollars);
        if (!amount) {
            return "no number";
        }
        // The cents alone cannot decide this: 0.001 and 0 both come to 0 cents, yet the first is
        // too little and the second invalid.
        if (!amount->isAboveZero) {
            return "invalid";
        }
        return IsPayable(amount->cents, 30'000) ? fmt::format("pays {}", amount->cents) : "not enough";
    };
    const std::pair<const char*, const char*> cases[] = {
        {"0.001", "not enough"},   {"1e-3", "not enough"},    {"0.004", "not enough"},   {"0.005", "not enough"},
        {"0.009", "not enough"},   {"+.0001", "not enough"},  {"1e-9", "not enough"},    {"0.01", "not enough"},
        {"249.99", "not enough"},  {"249.999", "not enough"}, {"250", "pays 25000"},     {"2.5e2", "pays 25000"},
        {"250.004", "pays 25000"}, {"250.999", "pays 25099"}, {"300.009", "pays 30000"}, {"300.01", "not enough"},
        {"0", "invalid"},          {"0.000", "invalid"},      {"0e5", "invalid"},        {"-0", "invalid"},
        {"-1", "invalid"},         {"-0.001", "invalid"},     {"-250", "invalid"},       {"abc", "no number"},
        {"", "no number"},         {".", "no number"},        {"0,001", "no number"},
    };
    for (const auto& [dollars, expected] : cases) {
        EXPECT_EQ(verdict(dollars), expected) << dollars;
    }
}

TEST(Amounts, TypedPointsAreWholeNumbers) {
    EXPECT_EQ(core::ParseWholeNumber(" +15000 "), 15'000);
    EXPECT_EQ(core::ParseWholeNumber("-3"), -3);
    // The last text is one more than an int can hold and is refused, not wrapped or clamped.
    for (const char* text : {"", "+", "+-3", "1.5", "1e3", "12x", "10,000", "2147483648"}) {
        EXPECT_EQ(core::ParseWholeNumber(text), std::nullopt) << text;
    }
}

TEST(Amounts, PointsAreValuedWithoutGainingACent) {
    // The rate is points per dollar. 12,341 points at 1000 are 1234.1 cents, booked as 1235 while
    // the estimate shows $12.34. Estimates of a cent or less get five decimals, and the last row
    // needs 64 bits for its cents.
    const struct {
        int rate;
        int points;
        std::int64_t cents;
        const char* estimate;
        const char* dollars;
    } cases[] = {
        {1000, 15'000, 1500, "$15.00", "15"},
        {1000, 12'341, 1235, "$12.34", "12.341"},
        {1000, 2500, 250, "$2.50", "2.5"},
        {1000, 11, 2, "$0.01", "0.011"},
        {1000, 10, 1, "$0.01000", "0.01"},
        {1000, 5, 1, "$0.00500", "0.005"},
        {3, 10'000, 333'334, "$3333.33", "3333.333"},
        {1, 2'147'483'647, 214'748'364'700, "$2147483647.00", "2.147484E+09"},
    };
    for (const auto& each : cases) {
        const GpCourse course = GpCourse::FromRate(each.rate).value();
        EXPECT_EQ(course.Cents(each.points), each.cents);
        EXPECT_EQ(course.EstimateText(each.points), each.estimate);
        EXPECT_EQ(course.ShortDollars(each.points), each.dollars);
    }
}

TEST(Amounts, ThousandsAreGrouped) {
    EXPECT_EQ(GroupThousands(999), "999");
    EXPECT_EQ(GroupThousands(1'234'567), "1,234,567");
    // The sign does not count as a digit, so no comma follows it.
    EXPECT_EQ(GroupThousands(-100'000), "-100,000");
}

}  // namespace
}  // namespace meta
