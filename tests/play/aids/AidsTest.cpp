/*
 * Exercises the flying items, the scrolling clouds and the scenario tutorial, each put on stage
 * from a short snippet and run by the game driver. The controller's order of enters and exits is
 * checked with Diarist scenarios, which append to one shared string that can be compared as text.
 * The hand and its arrows are checked by position and fill amount as time passes.
 */
#include <gmock/gmock.h>

#include "play/aids/ImageScroller.h"
#include "play/scenario/ScenarioTutorialController.h"
#include "support/game/GameDriver.h"

namespace {

using play::scenario::TutorialController;
using testing::DoubleNear;
using testing::ElementsAre;

// Writes down what happens to it.
class Diarist : public play::scenario::BaseTutorialScenario {
public:
    // Holds a reference, so scenarios given the same string write into one diary in the order in
    // which things happen.
    Diarist(char name, std::string& diary) : _name(name), _diary(diary) {}

    play::scenario::Scenarios GetScenarioType() const override { return {}; }

protected:
    // The braces append two characters, so entering a adds "+a"; the sum '+' + _name would add up
    // their character codes instead.
    void OnEnterScenarioAction() override { _diary += {'+', _name}; }
    void OnExitScenarioAction() override { _diary += {'-', _name}; }
    void OnUpdateScenarioAction(engine::Seconds /*deltaTime*/) override {}

private:
    char _name;
    std::string& _diary;
};

std::vector<double> ArrowFills(const test::GameDriver& game) {
    std::vector<double> fills;
    for (QQuickItem* arrow : game.FindAll("scenarioArrow")) {
        // The cast to a reference throws if an item of that name is not a FillPicture, so a
        // changed type fails the test instead of being skipped.
        fills.push_back(dynamic_cast<engine::FillPicture&>(*arrow).FillAmount());
    }
    return fills;
}

TEST(Aids, EveryButtonSendsItsItemsAndTheyAllLand) {
    // Some buttons share an item, as flyCash and flyNotes do with flyingNote, so each round has to
    // see its items gone before the next begins.
    const std::pair<const char*, const char*> buttons[] = {
        {"flyCoins", "flyingCoin"},      {"flyGp", "flyingGp"},      {"flyHeart", "flyingHeart"},
        {"flyWands", "flyingBooster"},   {"flyCash", "flyingNote"},  {"flyNotes", "flyingNote"},
        {"flyWord", "flyingWord"},       {"flyOldCoins", "oldCoin"}, {"flyLoosePoints", "flyingGp"},
        {"flyLooseCoins", "flyingCoin"},
    };
    test::GameDriver game;
    game.PutOnStage("FlightAids {}");
    for (const auto& [button, item] : buttons) {
        SCOPED_TRACE(button);
        game.Tap(button);
        game.Wait(0.3s);
        EXPECT_TRUE(game.IsShown(item));
        game.Wait(3s);
        EXPECT_FALSE(game.IsShown(item));
    }
    EXPECT_TRUE(game.Log().Has("Bonus Word"));
}

TEST(Aids, TheScrollerCrossesItsTileAndBeginsAgain) {
    test::GameDriver game;
    game.PutOnStage(R"(ScrollingClouds { objectName: "clouds"; width: 1080; height: 400 })");
    const auto& clouds = game.Find<play::ImageScroller>("clouds");
    // The test's phone is 540 pixels wide.
    EXPECT_DOUBLE_EQ(clouds.UvRect().width(), 0.25);

    // The waits add up to 10, 33 and 34 s. At 0.03 of the tile per second that gives 0.3, 0.99 and
    // 1.02, and the last wraps round to 0.02.
    for (const auto& [wait, x] : {std::pair{10s, 0.3}, {23s, 0.99}, {1s, 0.02}}) {
        game.Wait(wait);
        EXPECT_NEAR(clouds.UvRect().x(), x, 0.002);
    }
}

TEST(ScenarioTutorial, ItIsInertUntilGivenScenariosAndThenEachExitsOnceAndTheNextStartsOnce) {
    test::GameDriver game;
    TutorialController& tutorial = *engine::FindAll<TutorialController>(game.PutOnStage("ScenarioTutorial {}")).at(0);
    tutorial.StartTutorial();
    EXPECT_FALSE(tutorial.IsActive());
    EXPECT_FALSE(tutorial.CurrentScenario().Value());

    std::string diary;
    for (const char name : {'a', 'b', 'c'}) {
        tutorial.AddScenarioToTutorial(std::make_shared<Diarist>(name, diary));
    }
    tutorial.StartTutorial();
    tutorial.StartNextScenario();
    tutorial.CurrentScenario().Value()->OnExit();
    tutorial.StartNextScenario();
    tutorial.StartNextScenario();
    // Each name has one plus and one minus, although b was also told to exit directly. A scenario
    // enters before its predecessor exits, so +b stands ahead of -a and +c ahead of -b.
    EXPECT_EQ(diary, "+a+b-a+c-b-c");
    // The last scenario stays current after its exit, so a value here does not mean that an exit
    // is still to come.
    EXPECT_TRUE(tutorial.CurrentScenario().Value());
}

TEST(ScenarioTutorial, TheHandGoesFromLetterToLetterAndThenBeginsAgain) {
    test::GameDriver game;
    game.PutOnStage("FirstWordAid {}");
    const auto waitForTheHandAt = [&](const std::string& letter) {
        game.WaitUntil([&] {
            return engine::Distance(game.Find("scenarioHand").WorldPosition(), game.Find(letter).WorldPosition()) <
                   1e-3;
        });
    };

    game.Tap("runScenario");
    game.Wait(0.5s);
    EXPECT_EQ(game.Text("scenarioTooltip"), "Swipe to form the word <color=#E89D50>DOG</color>");
    EXPECT_THAT(ArrowFills(game), ElementsAre(DoubleNear(0.5, 0.1), 0));

    waitForTheHandAt("letterO");
    // The arrows run ahead of the hand: the second is already full as the hand reaches O, and is
    // empty again by the time it reaches G.
    EXPECT_THAT(ArrowFills(game), ElementsAre(1, DoubleNear(1, 0.01)));
    waitForTheHandAt("letterG");
    EXPECT_EQ(ArrowFills(game).back(), 0);
    waitForTheHandAt("letterO");

    game.Tap("runScenario");
    EXPECT_FALSE(game.IsShown("scenarioTutorial"));
}

}  // namespace
