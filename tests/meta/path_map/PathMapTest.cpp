/*
 * Plays the path map through a game driver with a scripted backend: it seeds the player's
 * progress, opens the map, then taps, drags and waits as a player would. Results are read from the
 * scene, the player, the backend's books and call counts, and the stored preferences. Seeding has
 * to come before the map is opened, since the markers, the traveller and the country progress are
 * set up from it. The layout cases repeat one check on two screen shapes, and the progress bar's
 * arithmetic is checked without a scene.
 */
#include <gmock/gmock.h>

#include "core/player/AccountKey.h"
#include "meta/path_map/LevelsMap.h"
#include "meta/path_map/MapProgressBarController.h"
#include "support/game/GameDriver.h"

namespace {

using core::PopupNames;
using core::Scene;
namespace rpc = test::rpc;

struct PathMap : testing::Test {
    // The level after levelsCompleted is the current one, so Open(4) puts the traveller on marker5
    // and leaves marker6 locked.
    void Open(int levelsCompleted, int hearts = 10) {
        game.Backend().Seed([=](backend::Books& books) {
            books.levelsCompleted = levelsCompleted;
            books.balances.hearts = hearts;
        });
        game.OpenPathMap();
    }

    meta::LevelsMap& Map() { return game.Find<meta::LevelsMap>("levelsMap"); }
    meta::MapCamera& Camera() { return game.Find<meta::MapCamera>("mapCamera"); }
    engine::Vec2 PlaceOf(const std::string& name) { return game.Find(name).WorldPosition(); }
    // Compares world positions with a small tolerance, because the traveller and the marker are
    // separate items whose coordinates need not agree to the last bit.
    bool StandsOn(const std::string& marker) { return Distance(PlaceOf("traveller"), PlaceOf(marker)) < 0.02; }
    std::string Background() { return game.Find<engine::Picture>("cityBackground").Source(); }

    test::GameDriver game{{.testScene = true}};
};

TEST_F(PathMap, TheCurrentMarkerStartsItsLevelForOneHeart) {
    Open(4);
    EXPECT_TRUE(Map().GetLevel(4)->IsComplete);
    EXPECT_TRUE(Map().GetLevel(6)->IsLocked);
    EXPECT_TRUE(StandsOn("marker5"));

    game.Tap("marker5");
    game.WaitForScene(Scene::Level);

    EXPECT_EQ(game.Player().GetMapLevel(), 5);
    EXPECT_EQ(game.Books().balances.hearts, 9);
    // The heart must be gone both from the backend's books and from the player's own balance.
    EXPECT_EQ(game.Player().GetHeartValue(), 9);
}

TEST_F(PathMap, ALockedMarkerOnlyExplainsItself) {
    Open(0);
    game.Tap("marker2");
    game.Wait(0.5s);
    EXPECT_TRUE(game.Shows("Please complete previous levels."));
    EXPECT_TRUE(Map().GetIsClickEnabled());
    EXPECT_EQ(game.Backend().CallCount(rpc::kStartLevel), 0);
}

TEST_F(PathMap, WithoutHeartsItOffersThemAndStandsStillUnderTheOffer) {
    game.TolerateFailedCalls();
    Open(24, 0);
    game.Tap("marker25");
    game.Wait(1s);
    ASSERT_TRUE(game.IsOpen(PopupNames::BUY_HEARTS_POUP));

    const engine::Vec2 before = Camera().Position();
    game.Drag({0, 1}, {0, 0});
    // Exact equality is meant: under the offer the drag must not move the camera at all.
    EXPECT_EQ(Camera().Position(), before);
    EXPECT_FALSE(Map().GetIsClickEnabled());

    game.PressBack();
    game.Wait(1s);
    EXPECT_TRUE(Map().GetIsClickEnabled());
}

TEST_F(PathMap, EitherStartRequestMayFailAndTheLevelCanBePickedAgain) {
    game.TolerateFailedCalls();
    Open(4);
    game.Backend().Fail(rpc::kStartLevel);
    game.Tap("marker5");
    game.Settle();

    // One start makes two requests of this kind. The first is held, then failure is switched on
    // and the held one is let through, so it is the second that fails. With the single call of the
    // failed first tap that makes three; had the held request failed itself, there would be two.
    game.Backend().Hold(rpc::kStartLevel);
    game.Tap("marker5");
    game.Settle();
    game.Backend().Fail(rpc::kStartLevel);
    game.Backend().ReleaseOne();
    game.Settle();
    EXPECT_EQ(game.Backend().CallCount(rpc::kStartLevel), 3);

    game.Backend().Heal();
    game.Tap("marker5");
    game.WaitForScene(Scene::Level);
}

TEST_F(PathMap, AStartThatIsNeverAnsweredGivesTheTapsBack) {
    Open(4);
    game.Backend().Hold(rpc::kStartLevel);
    game.Tap("marker5");
    EXPECT_FALSE(Map().GetIsClickEnabled());
    // The taps come back although the held request is never released, so the map must stop waiting
    // by itself.
    game.WaitUntil([&] { return Map().GetIsClickEnabled(); });
}

TEST_F(PathMap, TheCharacterWalksToTheVeryMarkerInBothDirections) {
    Open(4);
    std::vector<int> reached;
    // Declared after the vector, so it is destroyed first and the subscription ends before the
    // vector it writes to.
    engine::Lifetime life;
    Map().LevelReached().Subscribe(life, [&](auto level) { reached.push_back(level.Number); });
    // From marker5 this walks down to 2, stays on 2, then walks up to 5. The walk of no length
    // must be reported as well.
    for (const int level : {2, 2, 5}) {
        Map().GoToLevel(level);
        game.Wait(2.1s);
        EXPECT_TRUE(StandsOn("marker" + std::to_string(level))) << level;
    }
    // Level 6 is still locked, so it must add nothing to the reached levels.
    Map().GoToLevel(6);
    game.Wait(2.1s);
    EXPECT_THAT(reached, testing::ElementsAre(2, 2, 5));
}

TEST_F(PathMap, ADragFromAMarkerMovesTheCameraWhichDriftsToRestAndStartsNothing) {
    Open(24);
    // The current level is 25 and the USA begins at 21, which makes it the fifth of 20.
    EXPECT_EQ(game.Text("countryProgress"), "USA 5/20");
    const double before = Camera().Position().y;
    const std::string city = Background();

    // The finger goes down by 2, so the camera goes up by about as much. The drag begins on the
    // current marker on purpose: a release there must not count as a tap.
    game.Drag(PlaceOf("marker25"), PlaceOf("marker25") - engine::Vec2{0, 2});
    EXPECT_NEAR(Camera().Position().y, before + 2, 0.5);
    game.Wait(2s);
    const double atRest = Camera().Position().y;
    game.Wait(1s);

    // More than the finger's own 2 shows that the camera drifted on after the release; the
    // equality below shows that it then came to a full stop.
    EXPECT_GT(atRest, before + 2.5);
    EXPECT_EQ(Camera().Position().y, atRest);
    EXPECT_NE(Background(), city);
    EXPECT_EQ(game.Backend().CallCount(rpc::kStartLevel), 0);
}

TEST_F(PathMap, OnlyTheMarkersNearTheViewExistFromOneEndOfTheRoadToTheOther) {
    Open(620);
    EXPECT_TRUE(StandsOn("marker620"));
    EXPECT_FALSE(Map().GetLevel(621));

    // Far below the road, so the camera's bounds have to bring it back to where marker1 can be
    // tapped.
    Camera().SetPosition({0, -1000});
    EXPECT_TRUE(game.CanTap("marker1"));
    EXPECT_LE(Map().GetMapLevels().size(), 15U);
}

// The backend never counts the last level; its win on this device completes the road all the same.
TEST_F(PathMap, AFinishedGameHasEveryMarkerCompleteAndTheLastOneOpen) {
    game.Backend().Seed([](backend::Books& books) { books.levelsCompleted = 619; });
    game.OpenTestScene();
    // The win must be recorded on this device before the map opens, hence the detour through the
    // test scene instead of Open().
    game.Service<core::FinishedGame>().Finish();
    game.Tap("pathMap");
    game.WaitForScene(Scene::PathMap);

    EXPECT_TRUE(StandsOn("marker620"));
    EXPECT_TRUE(Map().GetLevel(620)->IsComplete);
    EXPECT_FALSE(Map().GetLevel(620)->IsLocked);
    EXPECT_FALSE(game.IsShown("currentMarker"));
    EXPECT_EQ(game.Text("countryProgress"), "USA II 100/100");
}

TEST_F(PathMap, AFlagIsGreyUntilItsCityIsReached) {
    // The current level is 20, the last one before the USA.
    Open(19);
    EXPECT_EQ(game.Find<engine::Picture>("flagUSA").GetColor(), QColor(Qt::gray));
    EXPECT_EQ(game.Find<engine::Picture>("flagFrance").GetColor(), QColor(Qt::white));
}

TEST_F(PathMap, KeepsTheBestValidStarsOfOpenLevelsUntilTheyAreCleared) {
    Open(4);
    const auto& preferences = game.Service<engine::Preferences>();
    // The 2 is stored, the 1 is worse and the 4 is no valid count, so 2 remains.
    for (const int stars : {2, 1, 4}) {
        Map().CompleteLevel(3, stars);
    }
    // Level 9 lies beyond the current level 5, so completing it must store nothing.
    Map().CompleteLevel(9);
    const int guest = game.Player().GetUserId();
    EXPECT_EQ(preferences.GetInt(core::AccountKey(guest, "Level.003.StarsCount")), 2);
    EXPECT_FALSE(preferences.HasKey(core::AccountKey(guest, "Level.009.StarsCount")));

    Map().ClearAllProgress();
    EXPECT_FALSE(preferences.HasKey(core::AccountKey(guest, "Level.003.StarsCount")));
}

// The stars are the progress of the account that is in. Those that an earlier version kept for the device are the first
// reader's, and no other account gets them or clears them.
TEST_F(PathMap, StarsAreTheAccountsOwnAndThoseOfAnEarlierVersionTheFirstReadersAlone) {
    Open(4);
    auto& preferences = game.Service<engine::Preferences>();
    const int guest = game.Player().GetUserId();
    preferences.SetInt("Level.003.StarsCount", 3);
    // This first access moves the device's 3 stars to the guest's key. The 2 earned now is worse
    // and does not replace them, and the device's key is gone afterwards.
    Map().CompleteLevel(3, 2);
    // A second manager on the same preferences, acting for another account: what it reads, saves
    // and clears must stay apart from the guest's keys.
    meta::PreferencesMapProgressManager other(preferences, [guest] { return guest + 1; });
    EXPECT_EQ(other.LoadLevelStarsCount(3), 0);
    other.SaveLevelStarsCount(4, 1);
    other.ClearLevelProgress(3);

    EXPECT_EQ(preferences.GetInt(core::AccountKey(guest, "Level.003.StarsCount")), 3);
    EXPECT_FALSE(preferences.HasKey(core::AccountKey(guest, "Level.004.StarsCount")));
    EXPECT_FALSE(preferences.HasKey("Level.003.StarsCount"));
}

class PathMapLayout : public testing::TestWithParam<QSize> {
protected:
    // The parts of the map's texts that the camera lets through.
    std::vector<QRectF> ShownTexts() const {
        const auto& camera = game.Find<meta::MapCamera>("mapCamera");
        const QRectF view = camera.mapRectToScene(camera.boundingRect());
        std::vector<QRectF> texts;
        // A stack of items still to visit replaces recursion. Hidden and empty labels are passed
        // over, but their children are still visited.
        std::vector<QQuickItem*> items{&game.Find("levelsMap")};
        while (!items.empty()) {
            QQuickItem* item = items.back();
            items.pop_back();
            std::ranges::copy(item->childItems(), std::back_inserter(items));
            const auto* label = qobject_cast<engine::Label*>(item);
            if (label && label->isVisible() && !label->Text().empty()) {
                // Both rectangles are in scene coordinates, so the intersection is the part on
                // screen; a text wholly outside the view gives an empty one and is dropped.
                if (const QRectF shown = label->mapRectToScene(label->boundingRect()) & view; !shown.isEmpty()) {
                    texts.push_back(shown);
                }
            }
        }
        return texts;
    }

    QRectF Bounds(const std::string& name) const {
        const QQuickItem& item = game.Find(name);
        return item.mapRectToScene(item.boundingRect());
    }

    test::GameDriver game{{.screen = GetParam(), .testScene = true}};
};

TEST_P(PathMapLayout, NoButtonCoversANumberOrACityNameWhereverTheMapIsDragged) {
    game.OpenPathMap();
    game.Wait(2s);
    auto& camera = game.Find<meta::MapCamera>("mapCamera");
    // The -1 is no height: it leaves the camera where the map opened it.
    for (const double height : {-1.0, 0.0, 3.0, 6.0, 9.0}) {
        if (height >= 0) {
            camera.SetPosition({0, height});
            game.Wait(0.1s);
        }
        const std::vector<QRectF> texts = ShownTexts();
        // Without some texts in view the overlap check below would pass without checking anything.
        EXPECT_GE(texts.size(), 3U) << height;
        for (const char* button : {"back", "walkUp", "walkDown"}) {
            EXPECT_FALSE(
                std::ranges::any_of(texts, [&](const QRectF& text) { return text.intersects(Bounds(button)); }))
                << button << " at " << height;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, PathMapLayout, testing::Values(test::GameDriver::kPhone, test::GameDriver::kTallPhone),
                         [](const auto& info) {
                             return info.param == test::GameDriver::kPhone ? "NineBySixteen" : "NineByTwentyOne";
                         });

TEST(MapProgressBar, StartsOneStepBackExceptInACountryOfOneLevel) {
    // The bar starts at the level before the current one: (5 - 1) / 20 = 0.2. With a single level
    // that would be 0, so it starts full instead.
    EXPECT_DOUBLE_EQ((meta::MapProgressBarModel{20, 5, {}, {}}.StartFill()), 0.2);
    EXPECT_DOUBLE_EQ((meta::MapProgressBarModel{1, 1, {}, {}}.StartFill()), 1);
}

}  // namespace
