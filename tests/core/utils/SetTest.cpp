/*
 * Checks the operations of core::Set by writing each set out as text, so that the order of
 * elements is compared along with their presence.
 */
#include <gmock/gmock.h>

#include "core/utils/Set.h"

namespace {

using Letters = core::Set<char>;

// Repeated letters are kept once, at their first place: "aab" gives "ab".
Letters SetOf(std::string_view letters) {
    Letters set;
    for (const char letter : letters) {
        set.Add(letter);
    }
    return set;
}

std::string TextOf(const Letters& set) {
    return {set.begin(), set.end()};
}

// A union lists the first set, then what the second adds. An intersection follows the shorter set,
// or the second if both are equally long: "ca" with "abc" gives "ca", but "ab" with "ba" gives
// "ba". The difference is symmetric: "ab" and "bc" leave "ac". An empty set is a subset of any
// other.
TEST(Set, ItsAlgebraKeepsTheOrderOfTheElements) {
    const struct {
        const char *first, *second, *united, *common, *different;
        bool isSubset;
    } cases[] = {
        {"ab", "bc", "abc", "b", "ac", false}, {"ab", "ba", "ab", "ba", "", true},
        {"ca", "abc", "cab", "ca", "b", true}, {"abc", "ca", "abc", "ca", "b", false},
        {"", "a", "a", "", "a", true},         {"aab", "", "ab", "", "ab", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("{} and {}", row.first, row.second));
        const Letters first = SetOf(row.first);
        const Letters second = SetOf(row.second);
        EXPECT_EQ(TextOf(Letters::Union(first, second)), row.united);
        EXPECT_EQ(TextOf(Letters::Intersection(first, second)), row.common);
        EXPECT_EQ(TextOf(Letters::Difference(first, second)), row.different);
        EXPECT_EQ(Letters::Subset(first, second), row.isSubset);
    }
}

TEST(Set, RemovingWhatIsNotThereAndAddingNothingAreErrors) {
    Letters set = SetOf("abc");
    set.Remove('b');
    EXPECT_EQ(TextOf(set), "ac");
    EXPECT_THAT([&] { set.Remove('b'); },
                testing::ThrowsMessage<std::out_of_range>("Элемент b не найден в множестве."));

    // For pointer elements null is refused both ways, and the failed Add leaves the set empty.
    core::Set<std::shared_ptr<int>> objects;
    EXPECT_THROW(objects.Add(nullptr), std::invalid_argument);
    EXPECT_THROW(objects.Remove(nullptr), std::invalid_argument);
    EXPECT_EQ(objects.Count(), 0);
}

}  // namespace
