/*
 * Swipes words on level 3's wheel and checks the grid, the line under the finger, the lists of
 * found words and the points. SetUp puts the player on that level, and Places finds the letters
 * anew whenever a finger has to reach one. A word pays two points a letter, so STAR brings 8 and a
 * word of three letters 6. The later tests hold or fail backend calls and then return, to show
 * that a word is paid for once whatever becomes of its report.
 */
#include <gmock/gmock.h>

#include "play/level/CrosswordPanelController.h"
#include "play/wheel/LetterItemController.h"
#include "support/game/GameDriver.h"

namespace {

using namespace test;
using testing::ElementsAre;

// Level 3 has STAR, ART, RAT and SAT.
class WordInput : public testing::Test {
protected:
    void SetUp() override { game.ReturnToLevel(3); }

    engine::Vec2 PlaceOf(const std::string& letter) const { return Places().at(letter); }

    // Keyed by letter, so it needs a wheel without repeated letters, as S, T, A and R are. An item
    // of another type makes the cast throw.
    std::map<std::string, engine::Vec2> Places() const {
        std::map<std::string, engine::Vec2> places;
        for (QQuickItem* item : game.FindAll("wheelLetter")) {
            const auto& letter = dynamic_cast<play::LetterItemController&>(*item);
            places[letter.Letter()] = letter.WorldPosition();
        }
        return places;
    }

    // Goes by way of the disc, so that the path to the letter does not brush another one. The
    // finger has to be down already.
    void SlideTo(const std::string& letter) {
        game.MoveTo(game.Find("disc").WorldPosition());
        game.MoveTo(PlaceOf(letter));
    }

    // STAR was paid for before level 3 was laid out again with no word found.
    void ExpectStarToPayNothingAgain(const std::string& newWord) {
        ASSERT_EQ(game.Text("wordsLeft"), "Words Left 4/4");
        game.Swipe("STAR");
        game.Swipe(newWord);
        game.Wait(1s);
        // The 8 are STAR's earlier payment and the 6 belong to newWord, which therefore needs
        // three letters. Paying STAR again would give 22.
        EXPECT_EQ(game.Books().balances.geniusPoints, 8 + 6);
        game.ExpectCountersMatchBackend();
    }

    GameDriver game;
};

TEST_F(WordInput, ALevelWordOpensItsCellsAndEarnsPointsForEachLetter) {
    game.Swipe("STAR");
    game.Wait(1s);

    // STAR runs down the third column, so it also opens the S of SAT, the T of RAT and the R of
    // ART.
    EXPECT_THAT(game.Grid(), ElementsAre("  S__", "__T", "  A", " _R_"));
    EXPECT_EQ(game.Text("wordsLeft"), "Words Left 3/4");
    EXPECT_EQ(game.Books().balances.geniusPoints, 8);
    game.ExpectCountersMatchBackend();
    const auto report = game.Backend().Calls<geniusPoints::RequestCheck>(rpc::kCheckMainWord).at(0);
    EXPECT_EQ(report.word(), "STAR");
    EXPECT_EQ(report.level(), 3);
    // Three words are still closed, so the report must not call this one the last.
    EXPECT_FALSE(report.islastword());
}

TEST_F(WordInput, GoingBackToTheLetterBeforeTakesTheLastOneBack) {
    game.SwipeWithoutLifting("STA");
    SlideTo("S");
    // S is already picked, so passing over it neither adds it nor undoes anything. Only T, the
    // letter just before A, takes the A back.
    EXPECT_EQ(game.Text("wheel/word"), "STA") << "two letters back is too far";

    SlideTo("T");
    EXPECT_EQ(game.Text("wheel/word"), "ST");
    // The path has one point for each picked letter.
    EXPECT_EQ(game.Find<engine::Polyline>("swipePath").Points().size(), 2);

    SlideTo("R");
    SlideTo("A");
    EXPECT_EQ(game.Text("wheel/word"), "STRA") << "a letter that was taken back can be picked again";
}

TEST_F(WordInput, TheLineFollowsTheFingerAtOnceAndGoesWithIt) {
    const auto& looseEnd = game.Find<engine::Polyline>("swipeEnd");
    game.SwipeWithoutLifting("ST");
    // The finger goes to the loose line's own origin, so the line's end, measured from there, must
    // be close to zero.
    game.MoveTo(looseEnd.WorldPosition());
    ASSERT_EQ(looseEnd.Points().size(), 2);
    EXPECT_LT(looseEnd.Points().back().Length(), 3);

    game.Release();
    // Gives a report time to go out, so that the count of 0 below means that none was sent.
    game.Settle();
    EXPECT_TRUE(looseEnd.Points().empty());
    EXPECT_TRUE(game.Find<engine::Polyline>("swipePath").Points().empty());
    EXPECT_FALSE(game.IsShown("wheel/word"));
    EXPECT_EQ(game.Backend().CallCount(rpc::kCheckBonusWord), 0) << "two letters make no bonus word";
}

TEST_F(WordInput, AFingerThatComesFromBesideTheLettersPicksNothing) {
    game.PressAt(game.Find("disc").WorldPosition());
    SlideTo("S");
    SlideTo("A");
    EXPECT_FALSE(game.IsShown("wheel/word"));
}

TEST_F(WordInput, ARepeatedWordJumpsAndComesDownWhereItWas) {
    const engine::Node& cell = *engine::FindAll<play::LetterView>(
                                    game.Service<play::CrosswordPanelController>().CellAt({.row = 1, .column = 0}))
                                    .front();
    // Taken before any jump, as the height to which the letter must return.
    const engine::Vec2 rest = cell.WorldPosition();
    game.Swipe("RAT");
    // The second repeat comes while the first jump is still under way. A jump that took its
    // starting height from the moment would leave the letter too high.
    for (int again = 0; again < 2; ++again) {
        game.Swipe("RAT");
        game.Wait(0.2s);
        EXPECT_GT(cell.WorldPosition().y, rest.y + 0.05);
    }
    game.Wait(1.5s);

    EXPECT_LT(engine::Distance(cell.WorldPosition(), rest), 0.001);
    // The repeats are not reported: the one call is from the swipe that opened the word.
    EXPECT_EQ(game.Backend().CallCount(rpc::kCheckMainWord), 1);
}

TEST_F(WordInput, ABonusWordPaysOnceAndIsListed) {
    game.Tap("level/bonusWords");
    game.WaitUntil([&] { return game.Shows("No bonus words yet"); });

    for (const char* word : {"TAR", "TAR", "RTS"}) {
        game.Swipe(word);
    }
    // TAR pays 2 * 3 once, its repeat nothing, and RTS nothing either. The list below holds TAR
    // alone for the same reason.
    EXPECT_EQ(game.Player().GetGPValue(), 6);
    EXPECT_EQ(game.Text("wordsLeft"), "Words Left 4/4");

    game.Tap("level/bonusWords");
    game.WaitFor("bonusWordsPopup/words");
    EXPECT_EQ(game.Text("bonusWordsPopup/words"), "TAR");
}

TEST_F(WordInput, TheDictionaryListsLevelAndBonusWordsOnceEachInOrder) {
    game.Tap("level/dictionary");
    game.WaitUntil([&] { return game.Shows("Dictionary is empty."); });

    game.Swipe("STAR");
    game.Swipe("RATS");
    game.Tap("level/dictionary");
    game.WaitFor("dictionaryPopup/position");
    // RATS was found second but stands first of the two, so the order is the alphabet's and not
    // that of finding.
    EXPECT_EQ(game.Text("dictionaryPopup/position"), "1 / 2");
    EXPECT_THAT(game.Text("dictionaryPopup/word"), testing::StrCaseEq("rats"));
}

TEST_F(WordInput, AShuffleMovesTheLettersAmongTheSamePlaces) {
    game.Wait(0.3s);
    const auto before = Places();
    bool anyMoved = false;
    for (int shuffle = 0; shuffle < 3; ++shuffle) {
        game.Tap("shuffle");
        // The button is locked while the letters move and is free again for the next round.
        EXPECT_FALSE(game.CanTap("shuffle"));
        game.Wait(0.3s);
        for (const auto& [letter, place] : before) {
            const auto standsThere = [&](const auto& now) { return engine::Distance(now.second, place) < 0.01; };
            // Exactly one letter on each old place means that the letters changed places without
            // two sharing one.
            EXPECT_EQ(std::ranges::count_if(Places(), standsThere), 1);
            // One move in three shuffles is enough, so a shuffle that leaves the letters where
            // they were does not fail the test.
            anyMoved = anyMoved || engine::Distance(PlaceOf(letter), place) > 0.01;
        }
    }
    EXPECT_TRUE(anyMoved);

    game.Swipe("ART");
    EXPECT_EQ(game.Text("wordsLeft"), "Words Left 3/4");
}

TEST_F(WordInput, AnswersThatComeAfterTheScreenIsLeftAreStillCredited) {
    game.Backend().Hold(rpc::kCheckMainWord);
    game.Backend().Hold(rpc::kCheckBonusWord);
    game.Swipe("STAR");
    game.Swipe("TAR");
    EXPECT_EQ(game.Text("wordsLeft"), "Words Left 3/4") << "the grid does not wait for the backend";
    game.PressBack();
    game.WaitForScene(core::Scene::WorldMap);

    for (const char* method : {rpc::kCheckMainWord, rpc::kCheckBonusWord}) {
        game.Backend().Release(method);
        game.Wait(0.1s);
        // The answers are let through one at a time, so the counter has to agree with the books
        // after the first one as well as at the end.
        EXPECT_EQ(game.Player().GetGPValue(), game.Books().balances.geniusPoints);
    }
    EXPECT_EQ(game.Player().GetGPValue(), 8 + 6);
}

// The found words are late, so the level starts without STAR, which was paid for before the return.
TEST_F(WordInput, AWordPaysOnceThoughTheLevelStartsWithoutIt) {
    game.Swipe("STAR");
    game.Wait(1s);
    ASSERT_EQ(game.Books().balances.geniusPoints, 8);
    game.Backend().Hold(rpc::kGetWords);
    game.ReturnAsGuest();
    // Long enough for the level to stop waiting for the found words and start without them.
    game.Wait(6s);
    game.WaitForWheel();
    ExpectStarToPayNothingAgain("ART");
    game.Backend().Heal();
}

TEST_F(WordInput, ACompletedLevelPlayedAgainPaysNothing) {
    game.Swipe("STAR");
    game.Wait(1s);
    game.ReturnToLevel(4);
    game.PressBack();
    game.StartLevel(3);
    game.WaitForWheel();
    // STAR was paid for on the first visit and brings nothing now. RAT was not found then, so it
    // still pays its 6.
    ExpectStarToPayNothingAgain("RAT");
}

// A word's points are owed while its report or their credit fails, and come once after a return.
TEST_F(WordInput, PointsThatFailedComeOnceAfterAReturn) {
    for (const char* method : {rpc::kCheckMainWord, rpc::kUpdateBalance}) {
        SCOPED_TRACE(method);
        // Read anew in each round, since the first leaves STAR's 8 behind: the rounds go from 0 to
        // 8 and from 8 to 14.
        const int before = game.Books().balances.geniusPoints;
        // Each round needs a word of its own, because a word already found is not reported again.
        const std::string word = method == rpc::kCheckMainWord ? "STAR" : "RAT";
        game.TolerateFailedCalls();
        game.Backend().Fail(method);
        game.Swipe(word);
        game.Wait(1s);
        EXPECT_EQ(game.Books().balances.geniusPoints, before);
        game.ExpectCountersMatchBackend();

        game.Backend().Heal();
        // The first visit brings the owed points, and the second shows that they are not paid
        // twice.
        for (int visit = 0; visit < 2; ++visit) {
            game.ReturnAsGuest();
            game.WaitForWheel();
            game.Settle();
            EXPECT_EQ(game.Books().balances.geniusPoints, before + static_cast<int>(word.size()) * 2);
            game.ExpectCountersMatchBackend();
        }
    }
}

// A word whose report is unanswered when the game is killed is on the grid at the return, before the backend has it.
TEST_F(WordInput, AWordWhoseReportIsUnansweredAtAKillIsThereAtTheReturn) {
    game.Backend().Hold(rpc::kCheckMainWord);
    game.Swipe("STAR");
    game.Wait(1s);
    game.Settle();
    game.Quit();

    game.ReturnAsGuest();
    game.WaitForWheel();
    EXPECT_EQ(game.Text("wordsLeft"), "Words Left 3/4");
    // Healed after the check, so the word on the grid cannot have come from the backend.
    game.Backend().Heal();
}

}  // namespace
