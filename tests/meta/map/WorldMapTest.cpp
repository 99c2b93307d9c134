/*
 * Travels over the world map, a scrolling list of country cards whose cities open into level
 * circles, and checks where it opens, which levels can be tapped and what a start costs and sends.
 * Most tests begin with Enter, which seeds the progress and brings the guest to a map at rest. In
 * object names a country or city carries the number of its first level, as in country521 or
 * city601. With n levels completed, level n + 1 is the next to play. The later tests turn to the
 * list of countries that opens over the map.
 */
#include <gmock/gmock.h>

#include "core/audio/MusicManager.h"
#include "core/map/MapDataHolder.h"
#include "meta/map/world/CountryController.h"
#include "platform/simulated/SimulatedAttribution.h"
#include "support/game/GameDriver.h"

namespace {

using core::PopupNames;
using core::Scene;
using testing::ElementsAre;
using testing::Pair;
namespace rpc = test::rpc;

struct WorldMap : testing::Test {
    // Seeds before it logs in, so that the map is laid out from these numbers. The five hearts by
    // default are enough for a test to start a level, which takes one.
    void Enter(int levelsCompleted, int hearts = 5) {
        game.Backend().Seed([=](backend::Books& books) {
            books.levelsCompleted = levelsCompleted;
            books.balances.hearts = hearts;
        });
        game.LogInAsGuest();
        game.WaitForMap();
        game.Wait(0.5s);
    }

    // Looked up again on each call, since some tests load the scene anew and a reference kept from
    // before might be to a list that is gone.
    engine::ScrollView& List() const { return game.Find<engine::ScrollView>("mapScroll"); }
    std::string PictureOf(const std::string& name) const { return game.Find<engine::Picture>(name).Source(); }

    test::GameDriver game;
};

TEST_F(WorldMap, TheFirstVisitIsATourThatEndsAtLevelOneAndIsNotRepeated) {
    // Logs in without seeding any progress, which makes this a first visit.
    game.LogInAsGuest();
    game.Wait(0.5s);
    game.TurnWheel({}, -3);
    // The wheel must not move the list while the tour is running.
    EXPECT_EQ(List().Offset(), 0);

    game.Wait(2.5s);
    // Three seconds after the login the tour is passing this country, far below the start.
    EXPECT_TRUE(List().Contains(game.Find("country111").WorldPosition()));

    game.WaitForMap();
    EXPECT_TRUE(game.IsShown("mapTutorial") && game.CanTap("level1"));
    EXPECT_FALSE(game.IsShown("toCurrentCountry"));
    EXPECT_TRUE(game.Service<core::MusicManager>().IsPlaying(core::SoundsNames::MapMusic));

    game.Service<engine::SceneManager>().LoadScene(Scene::WorldMap);
    game.Wait(3s);
    EXPECT_FALSE(game.IsShown("mapTutorial"));
    // The spelling is that of the logged text and has to match it.
    EXPECT_TRUE(game.Log().Has("Load seconds 0 Miliseconds "));
    EXPECT_TRUE(game.CanTap("level1"));
}

TEST_F(WorldMap, ItOpensAtTheNextLevelWhichCostsAHeart) {
    Enter(6);
    EXPECT_EQ(game.Text("country1/countryLevels"), "Levels 1-20");
    // With 6 levels completed, the last of them and the next one are open. Level 8 is not, though
    // its city is, and the city that starts at level 11 is still closed.
    EXPECT_TRUE(game.CanTap("level6") && game.CanTap("level7"));
    EXPECT_FALSE(game.CanTap("level8") || game.IsShown("city6/closedCity"));
    EXPECT_TRUE(game.IsShown("city11/closedCity"));
    EXPECT_EQ(game.FindAll("currentLevel").size(), 1);

    game.StartLevel(7);

    EXPECT_EQ(game.Player().GetMapLevel(), 7);
    EXPECT_EQ(game.Player().GetHeartValue(), 4);
    EXPECT_THAT(game.Service<platform::SimulatedAttribution>().Events().Named("af_start_level"),
                ElementsAre(ElementsAre(Pair("af_level", "6"))))
        << "the answer's count of levels completed, not the level tapped";
}

TEST_F(WorldMap, ReplayingALevelIsFreeAndKeepsTheProgress) {
    Enter(22);

    game.StartLevel(3);
    EXPECT_EQ(game.Player().GetMapLevel(), 3);
    EXPECT_EQ(game.Books().balances.hearts, 5);
    // The event carries the 22 levels completed, not the 3 that was started.
    EXPECT_THAT(game.Service<platform::SimulatedAttribution>().Events().Named("af_start_level"),
                ElementsAre(ElementsAre(Pair("af_level", "22"))));

    game.Service<engine::SceneManager>().LoadScene(Scene::WorldMap);
    game.WaitForMap();
    // The replay must not have moved the progress back: the next level is still 23, not 4.
    game.WaitUntil([&] { return game.CanTap("level23"); });
}

TEST_F(WorldMap, WithoutHeartsALevelOffersHeartsAndCanBeTappedAgain) {
    Enter(2, 0);

    game.TapLevel(3);
    game.WaitUntil([&] { return game.IsOpen(PopupNames::BUY_HEARTS_POUP); });
    // The lack of hearts is noticed in the game itself, before the backend is asked.
    EXPECT_EQ(game.Backend().CallCount(rpc::kStartLevel), 0);

    game.Service<core::PopupManager>().HidePopup(PopupNames::BUY_HEARTS_POUP);
    game.Backend().Seed([](backend::Books& books) { books.balances.hearts = 1; });
    // The heart goes into the books and to the player alike: the game checks its own count before
    // it asks, and the backend takes the heart from the books.
    game.Player().SetHeartValue(1);
    game.StartLevel(3);
}

TEST_F(WorldMap, ACardSendsOneStartAtATimeAndAnotherAfterAFailureOrALongSilence) {
    game.TolerateFailedCalls();
    Enter(2);
    game.Backend().Fail(rpc::kStartLevel);
    game.TapLevel(3);
    game.Wait(1s);
    EXPECT_TRUE(game.IsIn(Scene::WorldMap));

    game.Backend().Hold(rpc::kStartLevel);
    // The first tap sends a start that stays unanswered. Until an answer comes, neither the same
    // level nor another one may send a second.
    for (const char* level : {"level3", "level3", "level2"}) {
        game.Tap(level);
    }
    // The start that failed earlier and one of the three taps.
    EXPECT_EQ(game.Backend().CallCount(rpc::kStartLevel), 2);
    // Longer than the game waits for an answer, so the next tap is let through although the
    // earlier start is still held.
    game.Wait(16s);
    game.Tap("level3");
    EXPECT_EQ(game.Backend().CallCount(rpc::kStartLevel), 3);

    game.Backend().Release();
    game.WaitForScene(Scene::Level);
    // Both starts released here were for level 3; the tap on level 2 was never sent.
    EXPECT_EQ(game.Player().GetMapLevel(), 3);
}

TEST_F(WorldMap, CirclesFollowTheSizeOfTheCityPicked) {
    // Opens the levels up to 150, which takes in both cities visited below.
    Enter(149);
    const auto circles = [&] { return game.FindAll("country111/levelCircle").size(); };

    // Going back to the smaller city shows that the five surplus circles are taken away again.
    for (const auto& [level, count] : {std::pair{126, 5}, {131, 10}, {126, 5}}) {
        game.OpenCityOf(level);
        EXPECT_EQ(circles(), count);
        // The last circle carries the last number of the city: 126 + 5 - 1 is 130, and 131 + 10 -
        // 1 is 140.
        EXPECT_EQ(game.Text(fmt::format("level{}", level + count - 1)), std::to_string(level + count - 1));
    }
}

TEST_F(WorldMap, ACardThatOpensAtTheLowerEdgeBringsItsLevelsIntoView) {
    Enter(1);
    game.ScrollMapTo(620);

    // Opening the city puts its circles below the postcard, so level 620, its last, would lie
    // beyond the lower edge if the list did not scroll along.
    game.Tap("city601/postcard");
    game.Wait(1s);

    EXPECT_TRUE(List().Contains(game.Find("level620").WorldPosition()));
}

// The first frame of the map stands where the list opens and holds every card that it shows; the rest follow.
TEST(WorldMapFirstFrame, HoldsEveryCardInTheView) {
    struct Visit {
        const char* name;
        QSize screen;
        int levelsCompleted;
    };
    for (const Visit& visit : {Visit{"a first visit, at the top of a tall screen", test::ScreenDriver::kTallPhone, 0},
                               Visit{"a return to a country in the middle", test::ScreenDriver::kPhone, 58},
                               Visit{"a return on a tall screen", test::ScreenDriver::kTallPhone, 58}}) {
        test::GameDriver game({.screen = visit.screen});
        game.Backend().Seed([&](backend::Books& books) { books.levelsCompleted = visit.levelsCompleted; });
        game.LogInAsGuest();
        game.WaitFor("countryCards");

        auto& list = game.Find<engine::ScrollView>("mapScroll");
        const auto cards = engine::FindAll<meta::CountryController>(list);
        // The last card is read below, which needs at least one to be there.
        ASSERT_FALSE(cards.empty()) << visit.name;
        EXPECT_TRUE(game.Find("countryCards").property("placed").toBool()) << visit.name;
        // The lower edge of the last card has to reach the lower edge of the view; otherwise the
        // first frame would show a gap under it.
        EXPECT_GE(cards.back()->y() + cards.back()->height(), list.Offset() + list.height()) << visit.name;
        // Fewer cards than countries shows that this is still the early frame, before the rest
        // have been built.
        EXPECT_LT(cards.size(), game.Service<core::MapDataHolder>().CountryTiers().size()) << visit.name;

        game.WaitForMap();
        EXPECT_EQ(engine::FindAll<meta::CountryController>(list).size(),
                  game.Service<core::MapDataHolder>().CountryTiers().size())
            << visit.name;
    }
}

TEST_F(WorldMap, AFarCountryLoadsItsPicturesAndTheArrowLeadsBackToIt) {
    Enter(430);
    EXPECT_TRUE(game.CanTap("level431"));
    EXPECT_THAT(PictureOf("city421/photo"), testing::StartsWith("cities/"));
    // The arrow is hidden while the current country is in view.
    EXPECT_FALSE(game.IsShown("city1") || game.IsShown("toCurrentCountry"));

    game.Drag({0, 2}, {0, -2});
    game.ScrollMapTo(1);
    // Levels run downwards, so from level 1 the way back to 431 points down.
    EXPECT_EQ(PictureOf("toCurrentCountry/direction"), "glyphs/down.svg");

    game.Tap("toCurrentCountry");
    game.WaitForMap();
    EXPECT_TRUE(game.CanTap("level431"));
    EXPECT_FALSE(game.IsShown("toCurrentCountry"));
}

TEST_F(WorldMap, TheCashOutBadgeExplainsItself) {
    Enter(1);
    EXPECT_FALSE(game.IsShown("cashOut"));

    game.ScrollMapTo(520);
    // The text is compared as it is set, with its sprite tag, not as it is drawn.
    EXPECT_EQ(game.Text("cashOut"), "<sprite=1> 250 Cash out Guaranteed");
    game.Tap("cashOutInfo");
    game.Tap("mapInfo/gotIt");
    game.WaitUntilGone("mapInfo");
}

TEST_F(WorldMap, TheListOfCountriesCountsThoseCompletedAndMarksThatOfTheNextLevel) {
    struct Case {
        int levelsCompleted;
        std::size_t countriesCompleted;
        const char* inProgress;
        double progress;
    };
    Enter(1);
    // Progress counts up to the next level within its country. After 5 levels it is 6 of 20; after
    // 19 it is 20 of 20, though the country is not yet completed; after 20 it moves on to 1 of 20
    // in the next. After 569 the next is 570, the 50th of the 100 levels from 521 to 620.
    for (const Case& with : {Case{5, 0, "France 1-20", 6.0 / 20}, Case{19, 0, "France 1-20", 1},
                             Case{20, 1, "USA 21-40", 1.0 / 20}, Case{569, 13, "USA II 521-620", 0.5}}) {
        SCOPED_TRACE(with.levelsCompleted);
        // Changes the player's progress with the map still standing, so the list has to read it
        // afresh each time it is opened.
        game.Player().SetLevel(with.levelsCompleted);
        game.Tap("earth");
        game.Wait(1s);

        EXPECT_EQ(game.Text("countriesCounter"), fmt::format("{}/14", with.countriesCompleted));
        EXPECT_EQ(game.FindAll("completedCountry").size(), with.countriesCompleted);
        // Of the 14 countries one is in progress, and those neither completed nor in progress are
        // blocked. With 13 completed none is left.
        EXPECT_EQ(game.FindAll("blockedCountry").size(), 13 - with.countriesCompleted);
        EXPECT_EQ(game.Text("currentCountry"), with.inProgress);
        EXPECT_DOUBLE_EQ(game.Find<engine::Slider>("currentCountry/progress").FillAmount(), with.progress);
        // The list has to open scrolled to the current country, even when that is the last of the
        // 14.
        EXPECT_TRUE(game.Find("countriesScroll").Contains(game.Find("currentCountry").WorldPosition()));

        game.Tap("closeCountries");
        game.WaitUntilGone("countriesList");
    }
}

// The backend never counts the last level, yet its win finishes the map, the list of countries and the settings.
TEST_F(WorldMap, AFinishedGameShowsEveryLevelSolvedAndTheLastOneStillOpen) {
    const int last = game.Backend().GetRules().LevelCount();
    game.ReturnToLevel(last);
    game.SolveLevel();
    game.WaitForScene(Scene::WorldMap);
    game.WaitFor("notice");
    // The notice has to be gone before the map is tapped, after the win as well as after the
    // restart further down.
    game.WaitUntilGone("notice");
    ASSERT_EQ(game.Books().levelsCompleted, last - 1);
    game.WaitForMap();

    // The second round shows that the finished state is remembered: the books still stand one
    // level short, so a game going by them alone would mark the last level as current again.
    for (const char* visit : {"after the win", "after a restart"}) {
        SCOPED_TRACE(visit);
        EXPECT_EQ(PictureOf("country521/countryBadge"), "icons/trophy_gold.svg");
        EXPECT_EQ(PictureOf("city601/cityBadge"), "icons/check_badge.svg");
        EXPECT_FALSE(game.IsShown("currentLevel"));
        EXPECT_TRUE(game.CanTap(fmt::format("level{}", last)));

        game.Tap("mapTopBar/settings");
        game.WaitFor("mapSettings/level");
        EXPECT_EQ(game.Text("mapSettings/level"), fmt::format("Level {}", last));
        game.PressBack();
        game.WaitUntilGone("mapSettings");

        game.Tap("earth");
        game.Wait(1s);
        EXPECT_EQ(game.Text("countriesCounter"), "14/14");
        EXPECT_EQ(game.FindAll("completedCountry").size(), 14U);
        // With all 14 countries completed, none is left to be in progress.
        EXPECT_FALSE(game.IsShown("currentCountry"));
        game.Tap("closeCountries");
        game.WaitUntilGone("countriesList");

        game.Restart();
        game.WaitForScene(Scene::WorldMap);
        game.WaitFor("notice");
        game.WaitUntilGone("notice");
        game.WaitForMap();
    }
}

TEST_F(WorldMap, TheListOfCountriesHoldsTheMapStillUntilTheBackKeyClosesIt) {
    Enter(1);
    game.Tap("earth");
    game.Wait(1s);
    // The 13 blocked rows share a few pictures. The set drops the repeats and sorts the names, so
    // the expected ones below stand in alphabetical order.
    std::set<std::string> backgrounds;
    for (QQuickItem* picture : game.FindAll("blockedCountry/background")) {
        backgrounds.insert(dynamic_cast<engine::Picture&>(*picture).Source());
    }
    EXPECT_THAT(backgrounds, ElementsAre("map/country_locked.svg", "map/row_cash.svg", "map/row_meadow_locked.svg"));
    game.TurnWheel({}, -3);
    EXPECT_EQ(List().Offset(), 0);
    EXPECT_FALSE(game.CanTap("level1"));

    game.PressBack();
    game.WaitUntilGone("countriesList");
    // The same turn of the wheel as above now moves the map, which shows that it was the open list
    // that held it still.
    game.TurnWheel({}, -3);

    EXPECT_GT(List().Offset(), 0);
    EXPECT_FALSE(game.IsShown("closeCountries"));
}

TEST_F(WorldMap, TheEndOfTheListOfCountriesScrollsClearOfTheBarAndItsCloseButton) {
    Enter(1);
    game.Tap("earth");
    game.Wait(1s);
    // Far more turns than the list is long, so that it comes to rest at its very end.
    game.TurnWheel(game.Find("countriesScroll").WorldPosition(), -40);
    game.Wait(1s);

    // Gives the rectangle in scene coordinates, so that items with different parents can be
    // compared. In Qt Quick y grows downwards, so a bottom smaller than a button's top means that
    // the item ends above the button.
    const auto bounds = [&](const std::string& name) {
        const QQuickItem& item = game.Find(name);
        return item.mapRectToScene(item.boundingRect());
    };
    for (const char* button : {"closeCountries", "earth", "piggyBank"}) {
        EXPECT_LT(bounds("promotion").bottom(), bounds(button).top()) << button;
    }
}

}  // namespace
