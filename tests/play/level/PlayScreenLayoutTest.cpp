/*
 * Checks on two phone shapes that texts sharing the play screen do not cover one another: the word
 * count, the hints, the rising points and the counters. Each test brings a text up by playing,
 * lets it settle or samples it as it moves, and compares rectangles in scene coordinates.
 */
#include <gtest/gtest.h>

#include "play/level/CrosswordManager.h"
#include "support/game/GameDriver.h"

namespace {

using test::GameDriver;

// What the player is shown of each, on the screen.
bool Overlap(const GameDriver& game, const std::string& one, const std::string& other) {
    // Something hidden covers nothing, so a test that needs a text to be visible has to check that
    // separately.
    if (!game.IsShown(one) || !game.IsShown(other)) {
        return false;
    }
    const auto bounds = [&](const std::string& name) {
        const QQuickItem& item = game.Find(name);
        return item.mapRectToScene(item.boundingRect());
    };
    // Rectangles that only touch at an edge do not count as overlapping.
    return bounds(one).intersects(bounds(other));
}

class PlayScreenLayout : public testing::TestWithParam<QSize> {
protected:
    // The size is given as the game is built, so the first layout is already that of the phone
    // under test.
    GameDriver game{{.screen = GetParam()}};
};

TEST_P(PlayScreenLayout, TheWordCountStepsAsideForTheTargetsAdvice) {
    game.ReturnToLevel(12);
    game.Tap("target");
    game.Wait(0.5s);
    EXPECT_TRUE(game.IsShown("targetHint"));
    EXPECT_FALSE(Overlap(game, "wordsLeft", "targetHint"));

    const auto& word = game.Service<play::CrosswordManager>().CurrentLevelData().words.back();
    // The first letter of the level's last word is still closed, as nothing has been found.
    // Opening it uses up the target, which takes the hint away and brings the count back.
    game.TapCell(word.letters.front().row, word.letters.front().column);
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("targetHint"));
    EXPECT_TRUE(game.IsShown("wordsLeft"));
}

TEST_P(PlayScreenLayout, TheRiseOfAWordsPointsCoversNeitherTheLevelNorTheCountersAround) {
    game.ReturnToLevel(12);
    game.Swipe(game.Service<play::CrosswordManager>().CurrentLevelData().words.at(0).GetWord());
    // The points move, so one look could miss an overlap: 14 looks, 0.1 seconds apart, follow them
    // for 1.4 seconds.
    for (int frame = 0; frame < 14; ++frame) {
        game.Wait(0.1s);
        for (const char* text : {"levelTitle", "coins", "cash", "hearts"}) {
            EXPECT_FALSE(Overlap(game, "gpRise", text)) << text;
        }
    }
}

// Looks at the first lesson and again after each of its words, since the advice changes as they
// are found.
TEST_P(PlayScreenLayout, TheLessonsAdviceAndTheWordCountAreNeverShownTogether) {
    game.Backend().Seed([](backend::Books& books) { books.tutorialStep = 0; });
    game.ReturnAsGuest();
    game.WaitForWheel();
    for (const char* word : {"", "ACT", "CAT"}) {
        if (*word != '\0') {
            game.Swipe(word);
        }
        game.Wait(1s);
        EXPECT_TRUE(game.IsShown("tutorialHint")) << word;
        EXPECT_FALSE(Overlap(game, "wordsLeft", "tutorialHint")) << word;
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, PlayScreenLayout, testing::Values(GameDriver::kPhone, GameDriver::kTallPhone),
                         [](const auto& info) {
                             // The names tell the two sizes apart; a third size would get the
                             // second name again, and test names must be unique.
                             return info.param == GameDriver::kPhone ? "NineBySixteen" : "NineByTwentyOne";
                         });

}  // namespace
