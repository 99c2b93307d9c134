/*
 * Reads typed dollars into whole cents and turns genius points into dollars. A typed number is
 * split into sign, digits and exponent, and its decimal point is moved by counting digits, so no
 * floating point is involved. A GpCourse can only be made from a positive rate, and its divisions
 * rely on that.
 */
#include "meta/popups/cash_out/Amounts.h"

#include <regex>

#include <fmt/format.h>

#include "core/Money.h"
#include "core/WholeNumber.h"

namespace meta {
namespace {

constexpr int kBase = 10;
constexpr int kCentDigits = 2;
constexpr int kFineDigits = 5;
constexpr std::int64_t kFinePartsPerDollar = 100'000;
// One more than the largest int. Since balances are ints, an amount held at this value exceeds
// each of them.
constexpr std::int64_t kBeyondAnyBalance = std::int64_t{std::numeric_limits<int>::max()} + 1;

// The number that the first so many digits make, with zeros for those that are missing.
std::int64_t LeadingValue(std::string_view digits, std::int64_t count) {
    std::int64_t value = 0;
    // Stopping at the limit keeps the next multiplication by ten far from overflow. A count of
    // zero or less gives 0.
    for (std::int64_t i = 0; i < count && value < kBeyondAnyBalance; ++i) {
        const bool written = i < std::ssize(digits);
        // Zeros appended to zero change nothing, so "0e2000000000" ends here and not after
        // billions of rounds.
        if (!written && value == 0) {
            break;
        }
        value = value * kBase + (written ? digits[i] - '0' : 0);
    }
    return std::min(value, kBeyondAnyBalance);
}

std::int64_t RoundedQuotient(std::int64_t dividend, std::int64_t divisor) {
    // Rounds halves up for a dividend that is not negative: 5 / 2 becomes 12 / 4 = 3.
    return (2 * dividend + divisor) / (2 * divisor);
}

}  // namespace

std::optional<TypedDollars> ParseDollars(std::string_view dollars) {
    enum Group { Sign = 1, Whole, Fraction, Exponent };
    static const std::regex kNumber(R"(([+-]?)([0-9]*)(?:\.([0-9]*))?(?:[eE]([+-]?[0-9]+))?)");

    const std::string text(core::TrimBlanks(dollars));
    std::smatch parts;
    if (!std::regex_match(text, parts, kNumber)) {
        return std::nullopt;
    }
    const std::string digits = parts.str(Whole) + parts.str(Fraction);
    const std::optional<int> exponent = parts[Exponent].matched ? core::ParseWholeNumber(parts.str(Exponent)) : 0;
    // Each part of the pattern is optional, so "", "+" and "." match as well; they are refused
    // here for having no digits.
    if (digits.empty() || !exponent) {
        return std::nullopt;
    }
    const bool isNegative = parts.str(Sign) == "-";
    // "2.5e2" has the digits "25" and a count of 1 + 2 + 2 = 5, which gives 25000 cents. "256.029"
    // also has a count of 5 and gives 25602.
    const std::int64_t cents = LeadingValue(digits, parts.length(Whole) + *exponent + kCentDigits);
    return TypedDollars{.cents = isNegative ? -cents : cents,
                        .isAboveZero = !isNegative && digits.find_first_not_of('0') != std::string::npos};
}

bool IsPayable(std::int64_t cents, int balance) {
    return cents >= kMinCashOutCents && cents <= balance;
}

std::string GroupThousands(int number) {
    constexpr int kGroup = 3;
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Going from right to left leaves the positions still to come unchanged: 1234567 gets commas
    // at 4 and then at 1. The bound keeps a comma from following the minus sign, as in "-100,000".
    for (auto at = std::ssize(text) - kGroup; at > firstDigit; at -= kGroup) {
        text.insert(at, ",");
    }
    return text;
}

std::optional<GpCourse> GpCourse::FromRate(int pointsPerDollar) {
    return pointsPerDollar > 0 ? std::optional(GpCourse(pointsPerDollar)) : std::nullopt;
}

std::int64_t GpCourse::Cents(int points) const {
    // Adding the divisor less one rounds up: at 10,000 points a dollar, 1 point gives 10,099 /
    // 10,000 = 1 cent.
    return (std::int64_t{points} * core::kCentsPerDollar + _pointsPerDollar - 1) / _pointsPerDollar;
}

std::string GpCourse::EstimateText(int points) const {
    const std::int64_t hundredfold = std::int64_t{points} * core::kCentsPerDollar;
    if (hundredfold > _pointsPerDollar) {
        return "$" + core::FormatCents(RoundedQuotient(hundredfold, _pointsPerDollar));
    }
    // At 10,000 points a dollar, 50 points make 500 parts, shown as "$0.00500". Negative points
    // come here too, so the sign is written separately.
    const std::int64_t parts = RoundedQuotient(std::abs(points * kFinePartsPerDollar), _pointsPerDollar);
    return fmt::format("${}{}.{:0{}}", points < 0 ? "-" : "", parts / kFinePartsPerDollar, parts % kFinePartsPerDollar,
                       kFineDigits);
}

// Only ever shown, and a double holds far more than these seven digits.
std::string GpCourse::ShortDollars(int points) const {
    return fmt::format("{:.7G}", points / static_cast<double>(_pointsPerDollar));
}

}  // namespace meta
