#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace core {

inline constexpr int kCentsPerDollar = 100;

// Whole cents as dollars with two decimals and no currency sign, exact at any size: "12.05", "-0.07".
std::string FormatCents(std::int64_t cents);

// Balances are 32-bit on the wire. Arithmetic on them stops at the ends of that range and never wraps.
constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int left, int right) {
    return Saturate(std::int64_t{left} + right);
}

constexpr int SaturatingSubtract(int left, int right) {
    return Saturate(std::int64_t{left} - right);
}

constexpr int SaturatingMultiply(int left, int right) {
    return Saturate(std::int64_t{left} * right);
}

constexpr int SaturatingAbs(int value) {
    return value < 0 ? SaturatingSubtract(0, value) : value;
}

}  // namespace core
