#include <gtest/gtest.h>

#include "core/Money.h"
#include "core/WholeNumber.h"
#include "meta/popups/cash_out/Amounts.h"

namespace meta {
namespace {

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
    for (int cents = 25'000; cents < 27'000; ++cents) {
        ASSERT_EQ(ParseCents(core::FormatCents(cents)), cents);
    }
}

TEST(Amounts, HugeDollarsExceedEveryBalanceAndOtherTextsAreNoAmount) {
    for (const char* text : {"21474836.48", "42949922.96", "99999999999999999999999", "1e2147483647"}) {
        EXPECT_GT(ParseCents(text), std::numeric_limits<int>::max()) << text;
    }
    for (const char* text : {"", " ", ".", "-", "250,50", "1,000", "$250", "2 50", "1.2.3", "e5", "1e", "--5", "NaN",
                             "Infinity", "inf", "0x10"}) {
        EXPECT_EQ(ParseCents(text), std::nullopt) << text;
    }
}

TEST(Amounts, TypedPointsAreWholeNumbers) {
    EXPECT_EQ(core::ParseWholeNumber(" +15000 "), 15'000);
    EXPECT_EQ(core::ParseWholeNumber("-3"), -3);
    for (const char* text : {"", "+", "+-3", "1.5", "1e3", "12x", "10,000", "2147483648"}) {
        EXPECT_EQ(core::ParseWholeNumber(text), std::nullopt) << text;
    }
}

TEST(Amounts, PointsAreValuedWithoutGainingACent) {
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
    EXPECT_EQ(GroupThousands(-100'000), "-100,000");
}

}  // namespace
}  // namespace meta
