#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

namespace core {

// A record that covers the numbers from MinValue to MaxValue, both included.
template <typename Record>
concept IBinaryRangeSearchTarget = requires(const Record& record) {
    { record.MinValue() } -> std::same_as<int>;
    { record.MaxValue() } -> std::same_as<int>;
};

// The record that covers the value, if there is one. The ranges must ascend and not overlap.
template <IBinaryRangeSearchTarget Record>
const Record* TryFindObjectWithBinarySearchByIntValue(const std::vector<Record>& targetCollection, int value) {
    const auto found = std::ranges::lower_bound(targetCollection, value, {}, &Record::MaxValue);
    return found != targetCollection.end() && found->MinValue() <= value ? &*found : nullptr;
}

}  // namespace core
