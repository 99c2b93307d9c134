/*
 * Builds and recognises the keys of values kept for each account. Both functions share one prefix,
 * so the format and the check must change together.
 */
#include "core/player/AccountKey.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace core {
namespace {

constexpr std::string_view kPrefix = "Account.";

}  // namespace

std::string AccountKey(int account, std::string_view key) {
    return fmt::format("{}{}.{}", kPrefix, account, key);
}

bool NamesAccount(std::string_view key) {
    if (!key.starts_with(kPrefix)) {
        return false;
    }
    key.remove_prefix(kPrefix.size());
    // Account numbers are signed, so a minus may precede the digits.
    if (key.starts_with('-')) {
        key.remove_prefix(1);
    }
    const auto end = std::ranges::find_if_not(key, [](unsigned char c) { return std::isdigit(c) != 0; });
    // Needs at least one digit and then a dot: "Account.17.x" passes, "Account.x" and "Account.17"
    // do not.
    return end != key.begin() && end != key.end() && *end == '.';
}

}  // namespace core
