/*
 * Lets the random player loose once for each seed and checks that the game can still be played
 * afterwards, then plays one seed twice and expects the same trail and balances. The soak form
 * raises both the number of seeds and the events for each.
 */
#include <gmock/gmock.h>

#include "game/Monkey.h"
#include "game/Soak.h"

namespace {

const int kSeeds = test::IsSoak() ? 1000 : 4;
const int kEventsPerSeed = test::IsSoak() ? 1000 : 400;

class MonkeyPlay : public testing::TestWithParam<int> {};

// The case's name holds the seed, so running that case again replays it.
TEST_P(MonkeyPlay, BreaksNothingAndLeavesAWayBackToTheMap) {
    test::Monkey monkey(GetParam());
    monkey.Play(kEventsPerSeed);
    monkey.CalmDown();
    monkey.ExpectPlayable();
}

// Range leaves out its end, so the short form runs seeds 1 to 4.
INSTANTIATE_TEST_SUITE_P(Soak, MonkeyPlay, testing::Range(1, kSeeds + 1),
                         [](const auto& seed) { return fmt::format("Seed{}", seed.param); });

TEST(MonkeyReplay, ASeedPlaysTheSameGameAgain) {
    const auto play = [] {
        test::Monkey monkey(7);
        monkey.Play(250);
        return std::pair(monkey.Trail(), monkey.Books().balances);
    };
    const auto [trail, balances] = play();
    EXPECT_THAT(play(), testing::Pair(testing::ContainerEq(trail), balances));
}

}  // namespace
