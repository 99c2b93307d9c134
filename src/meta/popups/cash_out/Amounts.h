#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The arithmetic of payouts, in whole cents and whole points: floating point would gain or lose some.
namespace meta {

inline constexpr int kMinCashOutCents = 25'000;

// Dollars as typed, such as "256.02" or "2.5e2".
struct TypedDollars {
    // What is less than a cent is cut off, so an amount above zero can come to none. An amount too large for any
    // balance stays too large.
    std::int64_t cents = 0;
    bool isAboveZero = false;
};
std::optional<TypedDollars> ParseDollars(std::string_view dollars);

// From the least payout up to the balance. Anything above zero below that, a fraction of a cent too, is not enough.
bool IsPayable(std::int64_t cents, int balance);

// "10,000".
std::string GroupThousands(int number);

// What genius points are worth.
class GpCourse {
public:
    // There is none unless the rate is positive.
    static std::optional<GpCourse> FromRate(int pointsPerDollar);

    // Rounded up.
    std::int64_t Cents(int points) const;
    // "$2.50"; a cent or less gets five decimals.
    std::string EstimateText(int points) const;
    // Dollars in up to seven significant digits, without trailing zeros: "10", "12.5".
    std::string ShortDollars(int points) const;

private:
    explicit GpCourse(int pointsPerDollar) : _pointsPerDollar(pointsPerDollar) {}

    std::int64_t _pointsPerDollar;
};

}  // namespace meta
