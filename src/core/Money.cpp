/*
 * Writes the sign separately, because -7 / 100 is 0 and would lose it.
 */
#include "core/Money.h"

#include <cstdlib>

#include <fmt/format.h>

namespace core {

std::string FormatCents(std::int64_t cents) {
    return fmt::format("{}{}.{:02}", cents < 0 ? "-" : "", std::abs(cents / kCentsPerDollar),
                       std::abs(cents % kCentsPerDollar));
}

}  // namespace core
