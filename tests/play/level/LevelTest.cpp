/*
 * Plays levels through the game driver and checks what a win, a found word or a bought letter
 * leaves behind: on the screen, in the backend's books and in the device's preferences. The
 * fixture gives each case a fresh game against one of the backends. Where a case fails or holds a
 * call, it does so before the step that makes the call, then heals or releases it to see what is
 * caught up. The tests after the fixture's own cover the grid's place on the screen and word
 * points owed until the next login.
 */
#include <gmock/gmock.h>

#include "core/audio/MusicManager.h"
#include "core/login/LoginFlow.h"
#include "core/player/AccountKey.h"
#include "core/player/WordPoints.h"
#include "core/popups/models/StoreModels.h"
#include "core/signals/Signals.h"
#include "platform/simulated/SimulatedAttribution.h"
#include "platform/simulated/SimulatedPush.h"
#include "support/game/BothBackends.h"

namespace {

using namespace test;
using core::Scene;
using testing::ElementsAre;

// Level 6 has DEAR along the top, and DARE and READ hanging from its ends.
class Level : public test::AgainstBothBackends {
protected:
    // Looked up at each use, so it is the store of the game as it runs at that moment.
    engine::Preferences& Preferences() const { return game.Service<engine::Preferences>(); }
    // The key holds the id of the account that is in when this is called, so after another login
    // it would name that account's cells.
    std::string SavedCells() const { return core::AccountKey(game.Player().GetUserId(), "SaveOpenLetterInLevel 6"); }

    // Returns once the map is there, since a level is entered from the map. A test that changes
    // the stored cells does so between this and Enter, as the level reads them on its way in.
    void Leave() {
        game.Tap("backToMap");
        game.WaitForScene(Scene::WorldMap);
    }

    // The second's wait lets the found words and the saved cells reach the board before a test
    // looks at it. A test that has to act before the words arrive calls StartLevel itself.
    void Enter(int level) {
        game.StartLevel(level);
        game.Wait(1s);
    }

    // Buys the letter of one cell with the target, rows and columns counted from 0 at the top
    // left. On level 6, (1, 3) is the E of READ and (2, 0) the R of DARE. The wait lets the
    // purchase end, because callers read the stored cells or leave right afterwards.
    void AimAt(int row, int column) {
        game.Tap("target");
        game.TapCell(row, column);
        game.Wait(1.5s);
    }

    // Built anew for each test, but shared by all rounds of a loop inside one.
    GameDriver game{Against()};
};

TEST_P(Level, AFirstWinIsCountedAndReportedAndLeadsToTheNextLevel) {
    game.ReturnToLevel(5);
    EXPECT_TRUE(game.Service<core::MusicManager>().IsPlaying(core::SoundsNames::GameMusic));
    game.SolveLevel();
    // A solved board takes no more play, even before the win is shown.
    EXPECT_FALSE(game.CanTap("shuffle"));
    game.WaitFor("dollars");
    game.WaitForWin();

    EXPECT_EQ(game.Books().levelsCompleted, 5);
    EXPECT_EQ(game.Player().GetLevel(), 5);
    auto& attribution = game.Service<platform::SimulatedAttribution>().Events();
    // Attribution names the level that was won, 5, while the push values below name the one that
    // comes next, 6.
    const platform::Attribution::Parameters level{{"af_level", "5"}};
    EXPECT_THAT(attribution.Named("af_complete_level"), ElementsAre(level));
    EXPECT_THAT(attribution.Named("af_complete_level_5"), ElementsAre(level));
    EXPECT_THAT(game.Service<platform::SimulatedPush>().Events().Named("GeniusPointsBalance"),
                ElementsAre(platform::PushValues{{"level", 6}, {"gp", 26}}));

    game.PlayOnToNextLevel();
    EXPECT_EQ(game.Text("levelTitle"), "LEVEL 6");
    EXPECT_EQ(game.Text("wordsLeft"), "Words Left 3/3");
    // A letter bought on a level reached by playing on must be stored under that level's number,
    // not under that of the level just won.
    AimAt(1, 3);
    EXPECT_EQ(Preferences().GetString(SavedCells()), R"({"PositionsInCrossword":[{"row":1,"column":3}]})");
}

// Genius points that are still on their way hold the win back, but not for good.
TEST_P(Level, TheWinWaitsWhileGeniusPointsFly) {
    game.ReturnToLevel(6);
    game.SolveLevel();
    game.WaitFor("dollars");
    game.WaitUntilGone("dollars");
    // Owns the callback that fires the signal in every frame; ending it is what stops the points
    // from flying.
    engine::Lifetime flying;
    engine::EveryFrame(flying, [&signals = game.Service<engine::SceneManager>().SceneServices().Signals()](auto) {
        signals.Fire(core::GpFlyAnimationSignal{});
    });
    // The dollars are gone by now, so only the repeated signal can be holding the win back.
    game.Wait(1.5s);
    EXPECT_FALSE(game.IsOpen(core::PopupNames::SKY_BG_POPUP));

    flying.End();
    game.WaitFor("win");
}

// The back key cuts the win short before it is counted. The level's found words win it again on the way back in, the
// first level's too, though it keeps no bought cells for its lessons; and were their steps never stored, those are not
// given again over the win.
TEST_P(Level, AWinThatTheBackKeyCutsShortIsWonAndCountedOnTheWayBackIn) {
    // Both rounds use the same game. Level 1 is the one with lessons, level 6 an ordinary one that
    // keeps its bought cells.
    for (const int level : {1, 6}) {
        SCOPED_TRACE(level);
        game.ReturnToLevel(level);
        game.SolveLevel();
        game.WaitFor("dollars");
        game.PressBack();
        game.WaitForScene(Scene::WorldMap);
        // Confirms that the back key came before the count: on level 6 the books still say 5.
        ASSERT_EQ(game.Books().levelsCompleted, level - 1);

        // Sets the lessons back to their start while the level's words stay found, so that
        // entering it has both a lesson to give and a win to show.
        game.Backend().Seed([](backend::Books& books) { books.tutorialStep = 0; });
        game.StartLevel(level);
        game.WaitForWin();
        EXPECT_FALSE(game.IsShown("swipeTutorial"));
        EXPECT_EQ(game.Books().levelsCompleted, level);
        EXPECT_EQ(game.Player().GetLevel(), level);
        game.PlayOnToNextLevel();
        EXPECT_EQ(game.Text("levelTitle"), fmt::format("LEVEL {}", level + 1));
    }
}

// Level 2 lies below the five levels already completed, so its win leaves the player's level at 5
// and makes no call to count it. The map level still moves to 3, the one after the replay.
TEST_P(Level, AReplayIsNotCountedAgain) {
    game.ReturnToLevel(6);
    Leave();
    Enter(2);
    game.SolveLevel();
    game.WaitForWin();

    EXPECT_EQ(game.Backend().CallCount(rpc::kIncrementLevelCounter), 0);
    EXPECT_EQ(game.Player().GetLevel(), 5);
    EXPECT_EQ(game.Player().GetMapLevel(), 3);
}

// DEAR fills the top row and the target opens the R of DARE at (2, 0), which gives the grid below.
// DEAR's 8 points are there once: putting the word back on the board must not credit it again.
TEST_P(Level, FoundWordsAndBoughtLettersAreThereOnReturnAndEarnNothingTwice) {
    game.ReturnToLevel(6);
    game.Swipe("DEAR");
    AimAt(2, 0);
    Leave();
    Enter(6);

    EXPECT_THAT(game.Grid(), ElementsAre("DEAR", "_  _", "R  _", "_  _"));
    EXPECT_EQ(game.Text("wordsLeft"), "Words Left 2/3");
    EXPECT_EQ(game.Books().balances.geniusPoints, 8);
}

// Playing on from level 5 enters level 6 without passing the map, and the saved cells have to be
// read on that way in too.
TEST_P(Level, BoughtLettersAreThereWhenTheLevelIsReachedByReplayingTheOneBefore) {
    game.ReturnToLevel(6);
    AimAt(2, 0);
    Leave();
    Enter(5);
    game.SolveLevel();
    game.PlayOnToNextLevel();

    EXPECT_THAT(game.Grid(), ElementsAre("____", "_  _", "R  _", "_  _"));
}

// With DEAR and READ found, the closed cells are the lower three of DARE: (1, 0), (2, 0) and (3,
// 0). The stored text names all three, and also a cell outside the grid, which must not spoil the
// others. The win then removes the stored cells.
TEST_P(Level, SavedCellsThatLeaveNothingClosedCompleteTheLevel) {
    game.ReturnToLevel(6);
    game.Swipe("DEAR");
    game.Swipe("READ");
    Leave();
    Preferences().SetString(SavedCells(), R"({"PositionsInCrossword":[{"row":1,"column":0},{"row":-1,"column":70},
                                             {"row":2,"column":0},{"row":3,"column":0}]})");
    Enter(6);
    game.WaitFor("win");

    EXPECT_FALSE(Preferences().HasKey(SavedCells()));
}

TEST_P(Level, SavedCellsThatCannotBeReadAreIgnored) {
    game.ReturnToLevel(6);
    // In turn: text that breaks off, an array in place of the object, and a row that is not a
    // number. Each has to leave a closed board that can be played.
    for (const char* stored : {"{\"Positions", "[1]", R"({"PositionsInCrossword":[{"row":"x"}]})"}) {
        Leave();
        Preferences().SetString(SavedCells(), stored);
        Enter(6);
        EXPECT_THAT(game.Grid(), ElementsAre("____", "_  _", "_  _", "_  _")) << stored;
    }
}

TEST_P(Level, ItCanBePlayedIfItsFoundWordsFailOrNeverCome) {
    game.Backend().Fail(rpc::kGetWords);
    game.ReturnToLevel(6);
    AimAt(0, 1);
    Leave();

    game.Backend().Hold(rpc::kGetWords);
    // StartLevel and not Enter, as DARE has to be swiped while the found words are still held
    // back. Their late arrival must neither close DARE nor lose the E bought at (0, 1), hence DE
    // in the top row.
    game.StartLevel(6);
    game.Swipe("DARE");
    game.Backend().Release(rpc::kGetWords);
    game.Wait(1s);
    EXPECT_THAT(game.Grid(), ElementsAre("DE__", "A  _", "R  _", "E  _"));
}

// A word's points are owed once their credit fails. A board whose found words then fail to load lets the word be found
// again, which earns nothing more and leaves the owed points to the next login.
TEST_P(Level, PointsOwedForAWordOutlastTheWordFoundAgainOnABoardWithoutItsFoundWords) {
    game.TolerateFailedCalls();
    game.ReturnToLevel(6);
    const int points = game.Books().balances.geniusPoints;
    game.Backend().Fail(rpc::kUpdateBalance);
    // The word itself is accepted and only the credit of its 8 points fails, so they become owed.
    game.Swipe("DEAR");
    game.Wait(1s);
    game.Backend().Heal();
    Leave();
    game.Backend().Fail(rpc::kGetWords);
    // Without its found words the board shows DEAR closed, and it can be swiped a second time.
    Enter(6);
    game.Swipe("DEAR");
    game.Wait(1s);
    game.Backend().Heal();
    EXPECT_EQ(game.Books().balances.geniusPoints, points);

    // The login pays what is owed: 8 points in all, not 16 for the two finds.
    game.ReturnAsGuest();
    game.Wait(1s);
    EXPECT_EQ(game.Books().balances.geniusPoints, points + 8);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
}

// A word's points booked once another account has come in are the finder's, and are told to no caller: what is shown
// then belongs to the account now in.
TEST_P(Level, AWordsPointsBookedAfterAnotherLoginAreToldToNoOne) {
    game.ReturnToLevel(6);
    // Taken before the other login, after which GetUserId names the account that has come in.
    const int guest = game.Player().GetUserId();
    const int points = game.Books().balances.geniusPoints;
    std::vector<int> told;
    game.Backend().Hold(rpc::kUpdateBalance);
    game.Service<core::WordPoints>().Report("DEAR", 6, false, 4, [&told](int booked) { told.push_back(booked); });
    // The credit must already be on its way when the account changes; otherwise the test would not
    // cover a booking that straddles the login.
    game.WaitUntil([&] { return game.Backend().HeldCount(rpc::kUpdateBalance) == 1; }, "the points' credit");
    game.FindWayToMap();
    game.LogInToASocialAccountWithProgress();

    // Lets the held credit through. It is booked for the guest, who found the word, though the
    // social account is in.
    game.Backend().Heal();
    game.Wait(1s);
    EXPECT_THAT(told, testing::IsEmpty());
    EXPECT_EQ(game.Backend().BooksOf(guest).balances.geniusPoints, points + 8);
}

// The level's words stay found although its count failed, so entering it again wins it without a
// swipe and counts it.
TEST_P(Level, IfCountingFailsThePlayerReturnsToTheMapAndEnteringAgainCompletesIt) {
    game.ReturnToLevel(6);
    game.TolerateFailedCalls();
    game.Backend().Fail(rpc::kIncrementLevelCounter);
    game.SolveLevel();
    game.WaitForScene(Scene::WorldMap);

    game.Backend().Heal();
    Enter(6);
    game.WaitFor("win");
    EXPECT_EQ(game.Books().levelsCompleted, 6);
}

TEST_P(Level, ACountThatIsAnsweredLateStillUnlocksTheNextLevel) {
    game.ReturnToLevel(6);
    // The backend books the count and only its answer is kept back, so the level gives up waiting
    // and goes to the map. The late answer raises the player's level to 6 but must not open the
    // win there.
    game.Backend().HoldAnswer(rpc::kIncrementLevelCounter);
    game.SolveLevel();
    game.WaitForScene(Scene::WorldMap);
    game.Backend().Release(rpc::kIncrementLevelCounter);
    game.Wait(0.1s);

    EXPECT_EQ(game.Player().GetLevel(), 6);
    EXPECT_FALSE(game.IsShown("win"));
}

// The dollars' sound starts with their animation, and the back key ends the scene while both are
// under way.
TEST_P(Level, LeavingDuringTheWinStopsItsSounds) {
    game.ReturnToLevel(6);
    game.SolveLevel();
    game.WaitFor("dollars");
    game.PressBack();
    game.WaitForScene(Scene::WorldMap);

    EXPECT_FALSE(game.Service<core::MusicManager>().IsPlaying(core::SoundsNames::DollarAnimation));
}

// The backend never counts the last level. Its win leads to the map, which says that every level is solved, and so
// does every start of the game after it, without a heart or a level past the last.
TEST_P(Level, TheLastLevelIsNotCountedAndTheGameThenOpensOnTheMap) {
    const int last = game.Backend().GetRules().LevelCount();
    game.ReturnToLevel(last);
    game.SolveLevel();
    game.WaitForScene(Scene::WorldMap);
    game.WaitFor("notice");
    game.Wait(0.5s);
    EXPECT_EQ(game.Text("notice"), "You have solved every level!");
    EXPECT_FALSE(game.IsShown("win"));
    EXPECT_EQ(game.Backend().CallCount(rpc::kIncrementLevelCounter), 0);
    EXPECT_EQ(game.Books().levelsCompleted, last - 1);
    game.Wait(1s);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);

    // Noted after the last level's win, to show that neither the two starts nor entering the level
    // again takes a heart.
    const int hearts = game.Books().balances.hearts;
    for (int start = 0; start < 2; ++start) {
        // Clears the call count, so that a StartLevel made before this restart is not taken for
        // one of its own.
        game.Backend().ForgetCalls();
        game.Restart();
        game.WaitForScene(Scene::WorldMap);
        game.WaitFor("notice");
        // Waiting the notice out gives a mistaken start of a level the time to show itself.
        game.WaitUntilGone("notice");
        EXPECT_EQ(game.Backend().CallCount(rpc::kStartLevel), 0);
        EXPECT_EQ(game.Books().balances.hearts, hearts);
        EXPECT_EQ(game.Player().GetMapLevel(), last - 1);
    }
    game.StartLevel(last);
    EXPECT_EQ(game.Text("levelTitle"), fmt::format("LEVEL {}", last));
    EXPECT_EQ(game.Books().balances.hearts, hearts);
}

// As an older build had it counted.
TEST_P(Level, AnAccountWhoseLastLevelWasCountedOpensOnTheMap) {
    const int last = game.Backend().GetRules().LevelCount();
    game.Backend().Seed([&](backend::Books& books) {
        books.levelsCompleted = last;
        books.tutorialStep = 5;
        books.today = std::chrono::floor<std::chrono::days>(game.Backend().Now());
        // Goes with the day set above: today's reward counts as collected, so no daily bonus comes
        // up over the map.
        books.rewardCollectedToday = true;
    });
    // Has to be stored before Launch, because the login reads it as the game starts.
    engine::Preferences(game.DataDir()).SetInt(core::LoginFlow::GuestTokenKey, 1);
    game.Launch();
    game.WaitForScene(Scene::WorldMap);
    game.WaitFor("notice");
    game.WaitUntilGone("notice");
    EXPECT_EQ(game.Backend().CallCount(rpc::kStartLevel), 0);
    // The map stands at the last level here, one further than in the test above, since these books
    // count it as completed.
    EXPECT_EQ(game.Player().GetMapLevel(), last);

    game.StartLevel(last);
    EXPECT_EQ(game.Text("levelTitle"), fmt::format("LEVEL {}", last));
}

// Nor does it come over the win: the win's popups and its gift would cover it.
TEST_P(Level, ANewPlayersFirstDailyBonusWaitsForLevelFiveAndTheEndOfTheWin) {
    // Three levels completed put the player on level 4. Its win moves the map level to 5, where
    // the bonus is due, while the win is still open.
    game.Backend().Seed([](backend::Books& books) {
        books.levelsCompleted = 3;
        books.tutorialStep = 5;
    });
    game.ReturnAsGuest();
    game.SolveLevel();
    game.WaitFor("win");
    game.Wait(5s);
    EXPECT_EQ(game.Player().GetMapLevel(), 5);
    EXPECT_FALSE(game.IsOpen(core::PopupNames::DAILY_BONUS_POUP));

    // Taps through the win and its gift as each button becomes usable, for 100 steps of 0.2
    // seconds at most, so a popup that never closes fails the checks below instead of hanging the
    // test.
    for (int step = 0; step < 100 && game.IsShown("sky"); ++step) {
        for (const char* way : {"gift/collect", "win/next"}) {
            if (game.CanTap(way)) {
                game.Tap(way);
            }
        }
        game.Wait(0.2s);
    }
    game.WaitUntil([&] { return game.IsOpen(core::PopupNames::DAILY_BONUS_POUP); });
    EXPECT_FALSE(game.IsOpen(core::PopupNames::WIN_POPUP) || game.IsOpen(core::PopupNames::SKY_BG_POPUP));
    EXPECT_EQ(game.Text("levelTitle"), "LEVEL 5");
}

TEST_P(Level, ItsControlsHideAndComeBackOnASignal) {
    game.ReturnToLevel(6);
    const engine::SignalBus& signals = game.Find<engine::Component>("grid").Signals();
    // Hides first and then shows, so the board is back for the swipe that proves it still works.
    for (const bool hide : {true, false}) {
        signals.Fire(core::ChangeGameScreenSignal{.HideAllControls = hide});
        for (const char* control : {"levelTitle", "grid", "wheel", "wand", "bonusWords"}) {
            EXPECT_EQ(game.IsShown(control), !hide) << control;
        }
    }
    game.Swipe("DEAR");
    EXPECT_EQ(game.Text("wordsLeft"), "Words Left 2/3");
}

TEST_P(Level, TheWKeySolvesItOnlyInADevelopmentBuildAndNeverUnderAPopup) {
    game.ReturnToLevel(6);
    // With the popup open the key must do nothing in any build. The back key then closes the
    // popup, and the second press meets the bare level.
    game.ShowPopup(core::PopupNames::ERN_FREE_COINS, std::make_shared<core::ErnMoreCoinsModel>());
    game.PressKey(Qt::Key_W);
    game.PressBack();
    game.Wait(3s);
    EXPECT_EQ(game.Text("wordsLeft"), "Words Left 3/3");

    game.PressKey(Qt::Key_W);
    game.Wait(3s);
#ifdef QUILLORY_DEVELOPMENT
    game.WaitFor("win");
    EXPECT_EQ(game.Books().levelsCompleted, 6);
#else
    EXPECT_EQ(game.Text("wordsLeft"), "Words Left 3/3");
#endif
}

// The swipe and the two boosters set off animations, and the wait lets them run out. The
// screenshot draws whatever is still due, so a redraw asked for in the second after it comes from
// something that never came to rest.
TEST_P(Level, NothingIsDrawnWhileNothingMoves) {
    // With full hearts there is no clock to tick.
    game.Backend().Seed([](backend::Books& books) { books.levelPaidFor = 6; });
    game.ReturnToLevel(6);
    game.Swipe("DEAR");
    game.Tap("lightBulb");
    game.Tap("wand");
    game.Wait(7s);
    game.Screenshot();
    game.Wait(1s);

    EXPECT_FALSE(game.NeedsRedraw());
    EXPECT_FALSE(engine::Clock::Current().NeedsFrames());
}

// Supplies the backends the fixture's tests run against; a TEST_P has no cases of its own.
QUILLORY_AGAINST_BOTH_BACKENDS(Level);

// Joins the scene rectangles of all tiles into one for the grid, starting from a null rectangle,
// which adds nothing to the union. That one has to lie below the daily challenge button and above
// the wheel, be centred to within a pixel and take more than half the screen's width.
TEST(LevelLayout, TheSmallestAndTheLargestGridLieBetweenTheBarAndTheWheelOnAnyPhone) {
    const auto rectOf = [](const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); };
    for (const int level : {1, 523}) {
        GameDriver game;
        game.ReturnToLevel(level);
        for (const QSize screen : {GameDriver::kPhone, GameDriver::kTallPhone}) {
            game.Resize(screen);
            // The items take their new places only after the resize, so they are measured a moment
            // later.
            game.Wait(0.1s);
            QRectF grid;
            for (const QQuickItem* tile : game.FindAll("tile")) {
                grid |= rectOf(*tile);
            }
            EXPECT_GE(grid.top(), rectOf(game.Find("dailyChallenge")).bottom());
            EXPECT_LE(grid.bottom(), rectOf(game.Find("wheel")).top());
            EXPECT_GT(grid.left(), 0);
            EXPECT_NEAR(grid.center().x(), screen.width() / 2.0, 1);
            EXPECT_GT(grid.width(), screen.width() / 2.0);
        }
    }
}

// A word's report, or its points' credit, fails: the points are asked for again at the account's next login in the
// same run, here the guest's own again as the player leaves a social login by the merge popup's exit.
class WordPointsAtTheNextLogin : public testing::TestWithParam<const char*> {};

// The parameter is the call that fails. The social login in between makes the guest's return a
// real login without a restart, and the 8 points of DEAR are then looked up in the guest's own
// books.
TEST_P(WordPointsAtTheNextLogin, AreAskedForOnceTheCallThatFailedHasEnded) {
    GameDriver game;
    game.TolerateFailedCalls();
    game.ReturnToLevel(6);
    const int guest = game.Player().GetUserId();
    const int points = game.Books().balances.geniusPoints;
    game.Backend().Fail(GetParam());
    game.Swipe("DEAR");
    game.Wait(1s);
    game.Backend().Heal();
    game.FindWayToMap();
    game.LogInToASocialAccountWithProgress();
    game.Tap("merge/close");
    game.WaitUntil([&] { return game.Player().GetUserId() == guest; }, "the guest");
    game.FindWayToMap();
    EXPECT_EQ(game.Backend().BooksOf(guest).balances.geniusPoints, points + 8);
    EXPECT_EQ(game.ShownBalances(), game.Backend().BooksOf(guest).balances);
}

// The names go by position: index 0 is the word's report and index 1 its credit, so they must keep
// the order of the values.
INSTANTIATE_TEST_SUITE_P(FailedCalls, WordPointsAtTheNextLogin,
                         testing::Values(rpc::kCheckMainWord, rpc::kUpdateBalance),
                         [](const auto& info) { return info.index == 0 ? "Report" : "Credit"; });

}  // namespace
