/*
 * Solves the classic levels and the daily challenges by swiping, and compares what the screen
 * shows with the backend's books along the way. The classic journey is cut into legs, each a test
 * case with a game of its own that starts at the level given by its parameter, so no leg needs
 * another to have run. The daily test does the same with weeks, and skips ahead a day after each
 * challenge.
 */
#include <gtest/gtest.h>

#include "backend/Defaults.h"
#include "game/Soak.h"
#include "play/level/BaseCrosswordManager.h"
#include "support/game/GameDriver.h"

namespace {

using test::GameDriver;

// The long form cuts the journey into legs that can be played side by side. Each ends where the next begins.
const int kLevelsInALeg = test::IsSoak() ? 40 : 6;

int LevelCount() {
    return backend::Rules::Parse(backend::kDefaultRules).LevelCount();
}

void ExpectScreenAgreesWithBackend(GameDriver& game) {
    // Until the last reward has flown to its counter.
    game.Wait(3s);
    game.ExpectCountersMatchBackend();
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
}

// With every level solved, the game opens on the map, with no level started and no heart taken.
void ExpectGameOpensFinished(GameDriver& game) {
    const int hearts = game.Books().balances.hearts;
    // Forgetting the earlier calls makes the count below cover the restart alone.
    game.Backend().ForgetCalls();
    game.Restart();
    game.WaitForScene(core::Scene::WorldMap);
    game.WaitFor("notice");
    EXPECT_EQ(game.Backend().CallCount(backend::rpc::kStartLevel), 0);
    EXPECT_EQ(game.Books().balances.hearts, hearts);
    ExpectScreenAgreesWithBackend(game);
}

void FollowBoosterLessons(GameDriver& game) {
    while (game.IsShown("boosterTutorial")) {
        game.Tap("tutorialButton");
        game.Wait(5s);
    }
}

void BeginLeg(GameDriver& game, int level) {
    // Adds a heart for each level of the leg, before the game reads its books, so that the leg
    // does not run dry halfway.
    game.Backend().Seed([](backend::Books& books) { books.balances.hearts += kLevelsInALeg; });
    if (level == 1) {
        game.LogInAsGuest();
        game.StartLevel(1);
    } else {
        game.ReturnToLevel(level);
    }
}

class ClassicPlaythrough : public testing::TestWithParam<int> {};

TEST_P(ClassicPlaythrough, EveryLevelIsSolvedBySwipingAndLeadsToTheNext) {
    const int last = LevelCount();
    GameDriver game;
    BeginLeg(game, GetParam());
    // A failed check inside a helper does not end this test, so the loop asks for failures itself
    // and stops at the level that went wrong.
    for (int level = GetParam(); level < GetParam() + kLevelsInALeg && !HasFailure(); ++level) {
        SCOPED_TRACE(fmt::format("Level {}", level));
        ExpectScreenAgreesWithBackend(game);
        ASSERT_EQ(game.Text("levelTitle"), fmt::format("LEVEL {}", level));
        FollowBoosterLessons(game);
        game.SolveLevel();
        if (level == last) {
            game.WaitForMap();
            ExpectScreenAgreesWithBackend(game);
            ExpectGameOpensFinished(game);
            return;
        }
        game.PlayOnToNextLevel();
        ASSERT_EQ(game.Books().levelsCompleted, level);
        ASSERT_EQ(game.Books().levelInPlay, level + 1);
    }
}

// If there were 100 levels, the long form would start legs at 1, 41 and 81. The short form would
// start at 1 and 99, and its second leg would end early at level 100 through the branch for the
// last level.
INSTANTIATE_TEST_SUITE_P(Soak, ClassicPlaythrough,
                         test::IsSoak() ? testing::Range(1, LevelCount() + 1, kLevelsInALeg)
                                        : testing::Range(1, LevelCount(), LevelCount() - 2),
                         [](const auto& leg) { return fmt::format("FromLevel{}", leg.param); });

// Weeks are counted from the start of a leap year, which has every date.
class DailyPlaythrough : public testing::TestWithParam<int> {};

TEST_P(DailyPlaythrough, TheLevelOfEveryDateIsSolvedBySwipingAndPaysItsTrophies) {
    using namespace std::chrono;
    // Starts at nine in the morning on the first day of the week. The long form's 53 weeks of
    // seven days make 371 days, enough for the 366 of the year.
    GameDriver game({.date = sys_days(2028y / January / 1) + weeks(GetParam()) + 9h});
    for (int day = 0; day < (test::IsSoak() ? 7 : 2) && !HasFailure(); ++day, game.SkipAhead(24h)) {
        game.ReturnToLevel(7);
        const year_month_day date = engine::Clock::Current().UtcDate();
        SCOPED_TRACE(fmt::format("Day {} of month {}", unsigned(date.day()), unsigned(date.month())));
        game.OpenDailyChallenge();
        // Catching a bird can complete the level before the day's trophies are all won. The loop
        // stops then, and the check after it leaves out solving a level that is already done.
        while (game.Books().challenge.trophiesToday < game.Backend().GetRules().trophiesPerDay &&
               !game.Service<play::BaseCrosswordManager>().CheckCompleteLevel()) {
            game.CatchBirds(1);
        }
        if (!game.Service<play::BaseCrosswordManager>().CheckCompleteLevel()) {
            game.SolveLevel();
        }
        game.WaitFor("tiers/next");
        game.Wait(4s);
        ExpectScreenAgreesWithBackend(game);
        EXPECT_TRUE(game.Books().challenge.finishedToday);
        EXPECT_GT(game.Books().challenge.trophiesToday, 0);
        game.Tap("tiers/next");
        game.WaitForScene(core::Scene::Level);
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, DailyPlaythrough, testing::Range(0, test::IsSoak() ? 53 : 1),
                         [](const auto& week) { return fmt::format("Week{}", week.param + 1); });

}  // namespace
