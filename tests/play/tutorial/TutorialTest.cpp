/*
 * Plays the tutorial's lessons through a GameDriver and checks the screen against the tutorialStep
 * kept in the backend's books. StartOn seeds those books before the player returns, so a test can
 * begin at a chosen lesson, and Hint, UsableButtons and OpenWords then read what the game made of
 * it. Steps 0 and 1 ask for CAT and ACT on level 1, steps 2 to 4 offer the light bulb, the target
 * and the wand on level 3, and step 5 leaves no lesson to give. A lesson keeps the buttons locked
 * until what it asks for is done.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Picture.h"
#include "play/level/CrosswordManager.h"
#include "play/tutorial/TutorialController.h"
#include "support/game/GameDriver.h"

namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

class Tutorial : public testing::Test {
protected:
    // The books are seeded before the return, because the game reads its level and step from them
    // then. The level to play is the one after the completed ones, so level 3 is seeded as 2
    // completed.
    void StartOn(int level, int step) {
        game.Backend().Seed([&](backend::Books& books) {
            books.levelsCompleted = level - 1;
            books.tutorialStep = step;
        });
        game.ReturnAsGuest();
        game.WaitForWheel();
        game.Wait(0.1s);
    }

    // Waits before reading, as a hint may come in later than the wheel. A test that must find the
    // hint already there reads its text directly.
    std::string Hint() {
        game.WaitFor("tutorialHint");
        return game.Text("tutorialHint");
    }

    // Gives 0 while a lesson locks the buttons and kAllButtons in free play.
    int UsableButtons() const {
        const std::array buttons{"shuffle", "bonusWords", "lightBulb", "target", "wand", "dailyChallenge"};
        return static_cast<int>(std::ranges::count_if(buttons, [&](const char* name) { return game.CanTap(name); }));
    }

    // The count on the screen steps aside while a lesson's advice is shown.
    long OpenWords() const {
        const auto& words = game.Service<play::CrosswordManager>().CurrentLevelData().words;
        return std::ranges::count_if(words, &core::WordData::IsOpened);
    }

    // The length of the array in UsableButtons, so a name added there raises this too.
    static constexpr int kAllButtons = 6;
    GameDriver game;
};

TEST_F(Tutorial, ANewPlayerIsLedThroughTwoWordsAndThenHasEveryButton) {
    StartOn(1, 0);
    EXPECT_THAT(Hint(), HasSubstr("CAT"));
    // ACT is a word of this level and the next lesson's answer, yet at step 0 it opens nothing.
    // The same swipe counts below, once the step is 1.
    game.Swipe("ACT");
    EXPECT_EQ(OpenWords(), 0) << "only the word that is asked for counts";

    game.Swipe("CAT");
    EXPECT_THAT(Hint(), HasSubstr("ACT"));
    EXPECT_EQ(game.Books().tutorialStep, 1);
    game.Swipe("ACT");
    EXPECT_EQ(game.Books().tutorialStep, 2);

    game.PlayOnToNextLevel();
    EXPECT_EQ(UsableButtons(), kAllButtons);
    game.Swipe("NOW");
    // One of the level's three words is found, so plain play goes on without a lesson.
    EXPECT_EQ(game.Text("wordsLeft"), "Words Left 2/3");
}

TEST_F(Tutorial, ADismissedOverlayStillAsksForItsWord) {
    StartOn(1, 0);
    game.TapAt(game.Find("grid").WorldPosition());
    game.Wait(1s);
    EXPECT_THAT(Hint(), HasSubstr("CAT"));
    // The locked buttons show that the lesson goes on without its dimming.
    EXPECT_EQ(UsableButtons(), 0);

    game.Swipe("CAT");
    EXPECT_EQ(game.Books().tutorialStep, 1);
}

TEST_F(Tutorial, TheLessonIsStillThereWhenAPopupOpenedOverItCloses) {
    StartOn(1, 0);
    game.Wait(1s);
    const double dimming = game.Find<engine::Node>("lessonShade").Alpha();
    // Without this check a lesson with no dimming at all would pass the comparison at the end.
    ASSERT_GT(dimming, 0);
    // The first tap only takes the dimming away.
    game.TapAt(game.PositionOf(game.Find("scratchCard")));
    game.Tap("scratchCard");
    game.WaitUntil([&] { return game.IsOpen(core::PopupNames::SCRATCH_SILVER_POPUP); }, "the scratch card");
    game.Wait(1s);
    game.PressBack();
    // Back does not close the card at once: it brings up a question that has to be answered first.
    game.Tap("question/yes");
    game.WaitUntil([&] { return !game.Service<core::PopupManager>().IsAnyOpen(); }, "the card to close");

    EXPECT_THAT(Hint(), HasSubstr("CAT"));
    EXPECT_TRUE(game.IsShown("swipeTutorial/hand"));
    game.Wait(1s);
    ASSERT_TRUE(game.IsShown("lessonShade")) << "the lesson looks as it first did";
    // Compared exactly, after a second for the fade to end, so a shade that came back lighter or
    // doubled would fail.
    EXPECT_EQ(game.Find<engine::Node>("lessonShade").Alpha(), dimming);
    EXPECT_EQ(UsableButtons(), 0);
    game.Swipe("CAT");
    EXPECT_THAT(Hint(), HasSubstr("ACT"));
}

// Read off the picture, so that whatever is drawn over the dimming shows.
TEST_F(Tutorial, TheSwipeLessonDimsTheTopBarAsMuchAsTheGrid) {
    StartOn(1, 0);
    game.Wait(1s);
    const double dimming = game.Find<engine::Node>("lessonShade").Alpha();
    // The colour belongs to the shade's first child, while the alpha is read from the node itself.
    const QQuickItem& shadeArea = *game.Find("lessonShade").childItems().at(0);
    const int shade = qGray(shadeArea.property("color").value<QColor>().rgb());
    const auto brightness = [&](const QImage& picture, const std::string& name) {
        const QQuickItem& item = game.Find(name);
        // Takes the one pixel at the item's centre, in scene coordinates.
        return qGray(picture.pixel(item.mapToScene(item.boundingRect().center()).toPoint()));
    };
    const QImage dimmed = game.Screenshot();
    // The tap takes the dimming away, which gives a second picture of the same screen to compare
    // with.
    game.TapAt(game.PositionOf(game.Find("grid")));
    game.Wait(1s);
    const QImage clear = game.Screenshot();

    for (const std::string part : {"hearts", "coins", "gp", "cash", "levelTitle", "grid"}) {
        const int seen = brightness(clear, part);
        // A shade drawn at alpha d over a grey s gives (1 - d) * s + d * shade. With d = 0.55, s =
        // 200 and a black shade that is 90, and a part drawn above the shade would stay at 200.
        // The tolerance of 3 leaves room for rounding.
        EXPECT_NEAR(brightness(dimmed, part), (1 - dimming) * seen + dimming * shade, 3) << part;
    }
}

// A new player who taps the map's level 1 twice, or taps on while the lesson comes in, still gets the lesson as it is
// meant to look, and the taps open nothing under it.
TEST_F(Tutorial, TapsThatComeWithTheLessonNeitherDismissItNorReachWhatLiesUnder) {
    game.LogInAsGuest();
    game.OpenCityOf(1);
    // Taken while the map is up, since the later taps go to this same point when the level has
    // replaced it.
    const engine::Vec2 level = game.PositionOf(game.Find("worldMap/level1"));
    game.TapAt(level);
    game.WaitFor("lessonShade");
    const engine::Vec2 scratchCard = game.PositionOf(game.Find("scratchCard"));
    // Three taps 0.15 s apart fall while the lesson is still coming in. The middle one is aimed at
    // the scratch card, which would open a popup if the tap got through.
    for (const engine::Vec2 tap : {level, scratchCard, level}) {
        game.TapAt(tap);
        game.Wait(0.15s);
    }
    game.Wait(1s);

    // The dimming has come in fully, so none of the early taps took it away.
    EXPECT_NEAR(game.Find<engine::Node>("lessonShade").Alpha(), 0.55, 1e-9);
    EXPECT_FALSE(game.Service<core::PopupManager>().IsAnyOpen());
    // Once it is there, a tap takes it away as before.
    game.TapAt(level);
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("lessonShade"));
    EXPECT_THAT(Hint(), HasSubstr("CAT"));
}

TEST_F(Tutorial, QuittingInTheMiddleResumesAtTheSameStep) {
    StartOn(1, 0);
    game.Swipe("CAT");
    // The step must come back from the backend as 1, or the hint would ask for CAT again.
    game.Restart();
    EXPECT_THAT(Hint(), HasSubstr("ACT"));

    game.Swipe("ACT");
    EXPECT_EQ(UsableButtons(), kAllButtons);
    game.Swipe("CAT");
    game.WaitFor("dollars");
}

TEST_F(Tutorial, AWordFoundBeforeTheStepWasKnownIsNotAskedForAgain) {
    // Holding the answer lets the wheel come up and CAT be found before the game knows that it is
    // at step 0.
    game.Backend().Hold(rpc::kGetTutorial);
    StartOn(1, 0);
    game.Swipe("CAT");
    game.Backend().Release(rpc::kGetTutorial);
    EXPECT_THAT(Hint(), HasSubstr("ACT"));
}

TEST_F(Tutorial, TheThreeBoostersAreShownInTurnForFree) {
    StartOn(3, 2);
    // Taken after the return and compared whole below, so a lesson that used up a booster or paid
    // for its letters would show.
    const backend::Balances before = game.Books().balances;
    for (const char* booster : {"light bulb", "target", "wand"}) {
        EXPECT_THAT(Hint(), HasSubstr(booster));
        EXPECT_EQ(UsableButtons(), 0);
        game.Tap("tutorialButton");
        game.Wait(3s);
    }

    // SAT is the wand's word and stands open as a whole. The R of RAT and the A of ART are not in
    // it, so they come from the two lessons before.
    EXPECT_THAT(game.Grid(), ElementsAre("  SAT", "R__", "  _", " A__"));
    EXPECT_EQ(game.Books().balances, before);
    EXPECT_EQ(game.Books().tutorialStep, 5);
    EXPECT_EQ(UsableButtons(), kAllButtons);
    game.SolveLevel();
}

TEST_F(Tutorial, TheHandOfEachBoosterLessonPointsAtItsButtonAndCoversNoLetterOfTheWheel) {
    StartOn(3, 2);
    const auto onScreen = [](const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); };
    for (const char* booster : {"light bulb", "target", "wand"}) {
        EXPECT_THAT(Hint(), HasSubstr(booster));
        // Over the whole of its gesture.
        for (int look = 0; look < 6; ++look) {
            const QQuickItem& hand = game.Find("boosterHand");
            // The hand's own origin is the point that has to stay on the button, while its
            // picture's whole rectangle has to keep clear of the letters.
            EXPECT_TRUE(onScreen(game.Find("tutorialButton")).contains(hand.mapToScene({})));
            const QRectF picture = onScreen(*engine::FindAll<engine::Picture>(game.Find("boosterHand")).at(0));
            for (const QQuickItem* letter : game.FindAll("wheelLetter")) {
                EXPECT_FALSE(picture.intersects(onScreen(*letter))) << booster;
            }
            // Six looks 0.17 s apart follow the hand for about a second, as it may touch a letter
            // at one moment of its move and not at another.
            game.Wait(0.17s);
        }
        game.Tap("tutorialButton");
        game.Wait(3s);
    }
}

TEST_F(Tutorial, BoosterLessonsWhoseWordsAreFoundAlreadyUseAnother) {
    StartOn(3, 2);
    game.Swipe("RAT");
    game.Swipe("SAT");
    // With RAT and SAT open the lessons must still find something to open, and three of them lead
    // from step 2 to 5.
    for (int lesson = 0; lesson < 3; ++lesson) {
        game.Tap("tutorialButton");
    }
    game.Wait(3s);
    EXPECT_EQ(game.Books().tutorialStep, 5);
}

TEST_F(Tutorial, TheWandsLessonComesBackAfterQuittingAndEndsOnASwipeToo) {
    StartOn(3, 4);
    game.Swipe("RAT");
    // RAT is a level word but not the one the wand's lesson asks for, so it opens nothing, as in
    // the swipe lessons.
    EXPECT_EQ(OpenWords(), 0);
    game.Swipe("SAT");

    EXPECT_EQ(game.Books().tutorialStep, 5);
    EXPECT_EQ(UsableButtons(), kAllButtons);
}

// The target is armed while the step is still on its way, and its cell is tapped once the lesson has come: the cell
// opens for the target's price, and the lesson still waits for what it asks for, which its own button then gives.
TEST(BoosterLessons, ATargetArmedBeforeTheLessonCameInDoesNotEndIt) {
    struct Case {
        // The target's own lesson, step 3, is not among the cases: there a tapped cell is what the
        // lesson wants.
        int step;
        const char* asksFor;
        // Before the step is known.
        void (*prepare)(GameDriver&);
        core::LetterPositionData cell;
        // Rather than with the lesson's button.
        const char* endedBySwiping = nullptr;
    };
    // The target's cell is the last of the word that the wand's lesson asks for.
    const auto openAllButOneOfSat = [](GameDriver& game) {
        // STAR opens the S of SAT at row 0, column 2, and the first target opens the A at column
        // 3. That leaves the T at column 4, so the armed target completes SAT without the wand.
        game.Swipe("STAR");
        game.Tap("target");
        game.TapCell(0, 3);
        game.Wait(3s);
    };
    const Case cases[] = {
        {2, "light bulb", [](GameDriver&) {}, {3, 3}},
        {4, "wand", openAllButOneOfSat, {0, 4}},
        {4, "wand", openAllButOneOfSat, {0, 4}, "SAT"},
    };
    for (const Case& lesson : cases) {
        SCOPED_TRACE(lesson.asksFor);
        GameDriver game;
        game.Backend().Seed([&](backend::Books& books) {
            books.levelsCompleted = 2;
            books.tutorialStep = lesson.step;
        });
        // Held before the return, so that the step cannot arrive before the target is armed.
        game.Backend().Hold(rpc::kGetTutorial);
        game.ReturnAsGuest();
        game.WaitForWheel();
        lesson.prepare(game);
        game.Tap("target");
        game.Backend().Release(rpc::kGetTutorial);
        game.WaitFor("tutorialHint");
        ASSERT_THAT(game.Text("tutorialHint"), HasSubstr(lesson.asksFor));
        // Read here and not at the start, since the wand's cases have already spent one target in
        // prepare.
        const int targets = game.Books().balances.targets;

        game.TapCell(lesson.cell.row, lesson.cell.column);
        game.Wait(3s);
        auto& level = game.Service<play::CrosswordManager>().CurrentLevelData();
        EXPECT_EQ(level.GetLetter(lesson.cell), nullptr) << "the target has opened its cell";
        EXPECT_EQ(game.Books().balances.targets, targets - 1);
        ASSERT_TRUE(game.IsShown("tutorialHint"));
        EXPECT_THAT(game.Text("tutorialHint"), HasSubstr(lesson.asksFor));
        EXPECT_EQ(game.Books().tutorialStep, lesson.step);

        if (lesson.endedBySwiping) {
            // SAT's cells are all open by now, and swiping it ends the lesson nonetheless.
            game.Swipe(lesson.endedBySwiping);
            EXPECT_EQ(game.Books().tutorialStep, lesson.step + 1);
            continue;
        }
        const std::vector<std::string> grid = game.Grid();
        const auto wordsLeft = [&level] {
            return std::ranges::count_if(level.words, [](const core::WordData& word) { return !word.IsOpened(); });
        };
        const auto wordsLeftBefore = wordsLeft();
        game.Tap("tutorialButton");
        game.Wait(3s);
        EXPECT_NE(game.Grid(), grid) << "the lesson's booster opens something";
        // The wand, at step 4, opens a whole word, which has to be one other than SAT here. The
        // light bulb finishes no word, so its count stays.
        EXPECT_EQ(wordsLeft(), wordsLeftBefore - (lesson.step == 4 ? 1 : 0));
        EXPECT_EQ(game.Books().tutorialStep, lesson.step + 1);
    }
}

TEST_F(Tutorial, SolvingTheLevelWithoutItLeavesNothingLocked) {
    StartOn(3, 2);
    game.SolveLevel();
    game.PlayOnToNextLevel();

    EXPECT_FALSE(game.IsShown("boosterTutorial"));
    EXPECT_EQ(UsableButtons(), kAllButtons);
    EXPECT_FALSE(game.Service<play::TutorialController>().IsTutorialActive());
    // Lessons that were passed by are not ticked off: the step stays 2, and yet the next level has
    // no lesson and no locked button.
    EXPECT_EQ(game.Books().tutorialStep, 2);
}

}  // namespace
