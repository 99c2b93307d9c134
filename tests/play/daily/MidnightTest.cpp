#include <gtest/gtest.h>

#include "play/daily/DailyChallengeCrosswordManager.h"
#include "support/game/BothBackends.h"

namespace {

namespace rpc = test::rpc;
using std::chrono::days;

// 14 March has a level of fourteen words, whose trophies take 3, 6 and 10 catches; 15 March one of ten words, whose
// trophies take 3, 5 and 8. Three trophies fill the first tier, which pays 150 points, and five the second.
class Midnight : public test::AgainstBothBackends {
protected:
    struct Night {
        const char* name;
        void (*beforeOpening)(test::GameDriver&);
        void (*beforeMidnight)(test::GameDriver&);
        void (*afterMidnight)(test::GameDriver&);
        // Of the next day's three trophies; the backend refuses the others.
        int chargedNextDay;
        const char* secondTier;
    };

    // The first tier holds one trophy already.
    void OpenAtTwoMinutesToMidnight(test::GameDriver& game, const Night& night) {
        game.Backend().Seed([](backend::Books& books) { books.challenge.trophies = 1; });
        game.ReturnToLevel(3);
        pointsBefore = game.Books().balances.geniusPoints;
        SkipTo(game, floor<days>(game.Backend().Now()) + days(1) - std::chrono::minutes(2));
        night.beforeOpening(game);
        game.OpenDailyChallenge();
    }

    static void SkipTo(test::GameDriver& game, backend::Instant moment) {
        game.SkipAhead(std::chrono::ceil<std::chrono::seconds>(moment - game.Backend().Now()));
    }

    static bool IsLaidOut(test::GameDriver& game, int level) {
        return game.Log().Has(fmt::format("[CrosswordManager] Level {} is laid out", level));
    }

    static int Charges(test::GameDriver& game) { return game.Backend().CallCount(rpc::kChargeTrophy); }

    int pointsBefore = 0;
};

void Nothing(test::GameDriver&) {}

void CatchThree(test::GameDriver& game) {
    game.CatchBirds(3);
    game.Wait(3s);
}

// The level that was opened on one day gives way to the next day's level once the backend's clock has passed midnight:
// no trophy of it is charged on the next day, none is counted twice, and the next day's trophies are all its own.
TEST_P(Midnight, TheTrophiesOfALevelAreChargedAndCountedOnItsOwnDay) {
    const Night nights[] = {
        {"the bird is caught after midnight", Nothing, CatchThree, CatchThree, 3, "2/5"},
        {"the found words come after midnight", [](test::GameDriver& game) { game.Backend().Hold(rpc::kGetWords); },
         Nothing,
         [](test::GameDriver& game) {
             game.Backend().Release(rpc::kGetWords);
             CatchThree(game);
         },
         3, "1/5"},
        {"the charge is booked before midnight and answered after",
         [](test::GameDriver& game) { game.Backend().HoldAnswer(rpc::kChargeTrophy); }, CatchThree,
         [](test::GameDriver& game) { game.Backend().Release(rpc::kChargeTrophy); }, 3, "2/5"},
        // It takes one of the next day's trophies, whose last the backend then refuses.
        {"the charge is booked after midnight", [](test::GameDriver& game) { game.Backend().Hold(rpc::kChargeTrophy); },
         CatchThree, [](test::GameDriver& game) { game.Backend().Release(rpc::kChargeTrophy); }, 2, "1/5"},
    };
    for (const Night& night : nights) {
        SCOPED_TRACE(night.name);
        test::GameDriver game(Against());
        if (night.chargedNextDay < 3) {
            game.TolerateFailedCalls();
        }
        OpenAtTwoMinutesToMidnight(game, night);
        night.beforeMidnight(game);
        const int chargedBefore = Charges(game);
        SkipTo(game, floor<days>(game.Backend().Now()) + days(1) + std::chrono::seconds(30));
        night.afterMidnight(game);

        game.Wait(3s);
        EXPECT_TRUE(IsLaidOut(game, 45)) << "the level of the day before gives way";
        if (!IsLaidOut(game, 45)) {
            game.LeaveDailyChallenge();
            game.OpenDailyChallenge();
        }
        EXPECT_EQ(Charges(game), chargedBefore) << "nothing is charged on the level of the day before";
        EXPECT_EQ(game.Text("wordsLeft"), "Words Left 10/10");
        game.CatchBirds(8);
        game.SolveLevel();
        game.WaitFor("tiers/next");
        game.Wait(7s);

        const backend::Books books = game.Books();
        EXPECT_EQ(books.today, floor<days>(game.Backend().Now()));
        EXPECT_EQ(books.challenge.trophiesToday, 3);
        EXPECT_EQ(Charges(game), chargedBefore + 3);
        EXPECT_EQ(books.challenge.tiersFilled, 1);
        EXPECT_EQ(game.Text("tier1/trophies"), "3/3");
        EXPECT_EQ(game.Text("tier2/trophies"), night.secondTier);
        EXPECT_EQ(std::to_string(books.challenge.trophies) + "/5", night.secondTier);
        EXPECT_EQ(books.balances.geniusPoints, pointsBefore + 150);
        game.ExpectCountersMatchBackend();
        EXPECT_EQ(std::ssize(game.FindAll("trophy")), 3 - night.chargedNextDay) << "what is refused stays on the bar";
    }
}

// A phone set a day back shows the backend's day's level, whose trophies and bought cells are kept for that day. A
// reading of the backend's clock that outlasts the found words' patience leaves the screen to the phone's date until
// it comes, and no trophy of that level is charged.
TEST_P(Midnight, TheLevelIsOfTheBackendsDayWhateverThePhonesClockSays) {
    enum Reading { OnTime, Slow, SlowPastATrophy };
    constexpr std::array kReadingNames{"on time", "slow", "slow past a trophy"};
    for (const Reading reading : {OnTime, Slow, SlowPastATrophy}) {
        SCOPED_TRACE(fmt::format("the reading of the backend's clock is {}", kReadingNames.at(reading)));
        test::GameDriver game(Against());
        game.ReturnToLevel(3);
        game.SetPhoneClock(engine::Clock::Current().UtcNow() - days(1));
        if (reading != OnTime) {
            game.Backend().Hold(rpc::kGetHeartTime);
        }
        game.OpenDailyChallenge();
        if (reading != OnTime) {
            game.Wait(6s);
            EXPECT_TRUE(IsLaidOut(game, 39)) << "the screen is usable while the reading is slow";
            if (reading == SlowPastATrophy) {
                game.CatchBirds(3);
                game.Wait(1s);
            }
            game.Backend().Release(rpc::kGetHeartTime);
            game.Wait(3s);
        }
        EXPECT_EQ(game.Service<play::DailyChallengeCrosswordManager>().CurrentLevel(), 42);
        EXPECT_EQ(Charges(game), 0);
        game.CatchBirds(3);
        game.Tap("lightBulb");
        game.Wait(3s);
        const std::vector<std::string> grid = game.Grid();

        game.LeaveDailyChallenge();
        game.OpenDailyChallenge();
        game.Wait(3s);
        EXPECT_EQ(game.Grid(), grid) << "the bought cell is there again";
        EXPECT_EQ(game.FindAll("wonTrophy").size(), 1);
        EXPECT_EQ(Charges(game), 1);
        EXPECT_EQ(game.Books().challenge.trophiesToday, 1);
        EXPECT_EQ(game.Books().challenge.trophies, 1);
        game.ExpectCountersMatchBackend();
        if (reading != OnTime) {
            game.LeaveDailyChallenge();
            game.Backend().Hold(rpc::kGetHeartTime);
            game.OpenDailyChallenge();
            game.Wait(6s);
            EXPECT_EQ(game.Service<play::DailyChallengeCrosswordManager>().CurrentLevel(), 42)
                << "a reading that is slow again finds the backend's day laid out";
            game.Backend().Release(rpc::kGetHeartTime);
            game.Wait(1s);
        }
    }
}

// A cell bought on the backend's day, on a phone a day behind, outlasts a start whose reading of the backend's clock
// is slow or fails: the board laid out from the phone's date neither shows the cell nor deletes it, and the backend's
// day, once its clock is read, has it again.
TEST_P(Midnight, ACellBoughtOnTheBackendsDayOutlastsAReadingOfItsClockThatIsSlowOrFails) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the reading fails" : "the reading is slow");
        test::GameDriver game(Against());
        game.TolerateFailedCalls();
        game.ReturnToLevel(3);
        game.SetPhoneClock(engine::Clock::Current().UtcNow() - days(1));
        game.OpenDailyChallenge();
        game.Wait(3s);
        ASSERT_EQ(game.Service<play::DailyChallengeCrosswordManager>().CurrentLevel(), 42);
        game.Tap("lightBulb");
        game.Wait(3s);
        const std::vector<std::string> grid = game.Grid();

        game.LeaveDailyChallenge();
        game.Restart();
        game.WaitForWheel();
        if (fails) {
            game.Backend().Fail(rpc::kGetHeartTime);
        } else {
            game.Backend().Hold(rpc::kGetHeartTime);
        }
        game.OpenDailyChallenge();
        game.Wait(6s);
        ASSERT_TRUE(IsLaidOut(game, 39));
        if (fails) {
            game.Backend().Heal();
            game.LeaveDailyChallenge();
            game.OpenDailyChallenge();
        } else {
            game.Backend().Release(rpc::kGetHeartTime);
        }
        game.Wait(3s);
        EXPECT_EQ(game.Service<play::DailyChallengeCrosswordManager>().CurrentLevel(), 42);
        EXPECT_EQ(game.Grid(), grid) << "the bought cell is there again";
        game.ExpectCountersMatchBackend();
    }
}

QUILLORY_AGAINST_BOTH_BACKENDS(Midnight);

}  // namespace
