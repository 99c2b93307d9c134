/*
 * Walks through the game's test scene, whose buttons open popups, pages, other scenes and the map.
 * The cases press a button, leave again by the back key or a close button, and check that nothing
 * of what was left behind remains.
 */
#include <gmock/gmock.h>

#include "support/game/GameDriver.h"

namespace {

using core::PopupNames;
using core::Scene;

// The game is a member, so it is fully built before the constructor's body opens the scene with
// it.
struct TestScene : testing::Test {
    TestScene() { game.OpenTestScene(); }

    test::GameDriver game{{.testScene = true}};
};

TEST_F(TestScene, OpensEveryPopupThatTheGameDoesNotAndEachCanBeLeft) {
    for (const PopupNames popup :
         {PopupNames::ANIMATION_COINS_POPUP, PopupNames::ANIMATION_BRAIN_POPUP, PopupNames::ANIMATION_HEART_POPUP,
          PopupNames::ANIMATION_BUCKS_POPUP, PopupNames::CASH_OUT_TUTORIALS_POPUP, PopupNames::BLOCK_SCREEN_POPUP}) {
        // The popup's name serves twice: as the button to tap and as the label in a failure
        // message.
        const std::string name(core::NameOf(popup));
        game.Tap(name);
        game.Wait(1s);
        EXPECT_TRUE(game.IsOpen(popup)) << name;
        game.PressBack();
        game.WaitUntil([&] { return !game.IsOpen(popup); }, name + " to close");
    }
    game.Tap("cashPrize");
    game.WaitUntil([&] { return game.IsOpen(PopupNames::CONGRATULATION_POPUP); });
}

TEST_F(TestScene, LeadsToEachTabOfTheBank) {
    for (const char* door : {"bankCoins", "bankOffers", "bankDaily", "bankCashOut"}) {
        game.Tap(door);
        game.Tap("bank/close");
        game.WaitUntilGone("bank");
        // Leaving without a purchase may bring an offer of free coins.
        game.PressBack();
    }
}

// Both pages are left while something is still moving: first coins in flight, then a scenario with
// its tooltip up.
TEST_F(TestScene, APageMayBeLeftInTheMiddleOfAFlightOrAScenario) {
    game.Tap("flights");
    game.Tap("flyOldCoins");
    game.Tap("flyCoins");
    game.WaitFor("oldCoin");
    game.Tap("back");

    game.Tap("firstWord");
    EXPECT_FALSE(game.IsShown("scenarioHand"));
    game.Tap("runScenario");
    game.Wait(1s);
    EXPECT_THAT(game.Text("scenarioTooltip"), testing::HasSubstr("DOG"));
    game.PressBack();
    // Leaves time for steps of the scenario that are still due; the hand must not appear over the
    // list of pages.
    game.Wait(3s);

    EXPECT_FALSE(game.IsShown("scenarioHand"));
    EXPECT_TRUE(game.CanTap("flights"));
}

TEST_F(TestScene, TheCoinTextShowsItsSignAndTheInfoPanelCloses) {
    game.Tap("widgets");
    // Each tap takes 25 off: 25, 0, -25. Only the positive amount gets a plus sign, and zero has
    // none.
    for (const char* text : {"+25", "0", "-25"}) {
        EXPECT_EQ(game.Text("coinText"), text);
        game.Tap("fewerCoins");
    }
    game.Tap("info/close");
    EXPECT_FALSE(game.IsShown("info"));
    game.Tap("showInfo");
    EXPECT_TRUE(game.IsShown("info"));
}

TEST_F(TestScene, TheCityScrollerKeepsItsFiveBlocksAroundTheViewHoweverFarItIsDragged) {
    game.Tap("cityScroller");
    // Each drag covers 7 units, so six cover 42, which takes the strip past 40. Five blocks that
    // merely moved with it would be out of view.
    for (int drag = 0; drag < 6; ++drag) {
        game.Drag({0, -4}, {0, 3});
    }
    std::vector<double> heights;
    for (const QQuickItem* block : game.FindAll("cityBlock")) {
        heights.push_back(game.PositionOf(*block).y);
    }
    // The blocks need not be found in order of height. Once sorted, index 2 is the middle one,
    // which must lie within one block of the centre, and the outer two are 4 * 8.75 = 35 apart.
    std::ranges::sort(heights);

    ASSERT_EQ(heights.size(), 5U);
    EXPECT_LT(game.Find("cityStrip").WorldPosition().y, -40);
    EXPECT_NEAR(heights[2], 0, 8.75);
    EXPECT_NEAR(heights.back() - heights.front(), 4 * 8.75, 0.01);
}

TEST_F(TestScene, TheFrameRateStaysOnThroughOtherScenesUntilItIsSwitchedOff) {
    game.Tap("frameRate");
    game.Tap("pathMap");
    game.WaitForScene(Scene::PathMap);
    game.Tap("back");
    game.WaitForScene(Scene::Test);
    EXPECT_THAT(game.Text("frameRateText"), testing::EndsWith(" FPS"));

    game.Tap("frameRate");
    EXPECT_FALSE(game.IsShown("frameRateText"));
}

TEST_F(TestScene, TheBackKeyLeadsFromTheWorldMapBackToItButFirstClosesWhatIsOpenThere) {
    game.Tap("worldMap");
    game.WaitForMap();
    game.Tap("earth");
    game.WaitFor("countriesList");
    game.PressBack();
    game.WaitUntilGone("countriesList");
    EXPECT_TRUE(game.IsIn(Scene::WorldMap));

    game.PressBack();
    game.WaitForScene(Scene::Test);
    // This time nothing is open on the map, so a single press must be enough to leave it.
    game.Tap("worldMap");
    game.WaitForMap();
    game.PressBack();
    game.WaitForScene(Scene::Test);
}

// Where a player would look for it: at the player's own country, open at the level to play, whether the map's tour
// was watched to its end or left halfway.
TEST_F(TestScene, TheWorldMapComesToRestAtThePlayersCountryEachTimeItIsOpened) {
    // The first visit breaks off the tour after two seconds. The second shows that this did no
    // harm to the next opening, and the third that a completed tour does not either.
    for (const bool leaveDuringTheTour : {true, false, false}) {
        game.Tap("worldMap");
        if (leaveDuringTheTour) {
            game.WaitForScene(Scene::WorldMap);
            game.Wait(2s);
        } else {
            game.WaitForMap();
            EXPECT_TRUE(game.Shows("France"));
            EXPECT_TRUE(game.CanTap("worldMap/level1"));
        }
        game.PressBack();
        game.WaitForScene(Scene::Test);
    }
}

}  // namespace
