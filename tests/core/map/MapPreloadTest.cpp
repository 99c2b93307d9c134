/*
 * Loads the pictures of countries and flags through a dispatcher that each test drives by hand,
 * and checks which of them arrive and which stay in memory. A test starts its loads, calls
 * FinishLoading to let them land, and then looks at the models, the settings or the cache. The log
 * capture lives as long as the test, so that repeated and failed loads can be counted as well.
 */
#include <QCoreApplication>

#include <gmock/gmock.h>

#include "core/map/MapDataHolder.h"
#include "core/map/MapFixture.h"
#include "engine/time/Dispatcher.h"
#include "engine/widgets/PictureCache.h"
#include "support/engine/LogCapture.h"

namespace core {
namespace {

using testing::ElementsAre;

class MapPreload : public testing::Test {
protected:
    // One pass is not enough: a picture that lands can start the next one, as in a preload with
    // one load out at a time. The loop ends once nothing is outstanding after the events have run.
    void FinishLoading() {
        while (_dispatcher.Outstanding() > 0) {
            _dispatcher.FinishBackgroundWork();
            QCoreApplication::processEvents();
        }
    }

    // Gives one entry for each city, so a picture that failed keeps its place in the list as "not
    // loaded".
    static std::vector<std::string> PicturesOf(const countries::CountryModel& model) {
        std::vector<std::string> pictures;
        for (const auto& [city, holder] : model.CitiesBackgrounds) {
            pictures.push_back(holder.Preloaded ? holder.CityBackground.reference : "not loaded");
        }
        return pictures;
    }

    test::LogCapture _log;
    engine::Dispatcher _dispatcher;
};

TEST_F(MapPreload, LoadsTheFirstSevenCountriesOnePictureAtATime) {
    const FlagsOnMapSettings settings;
    MapDataHolder map(settings);
    const auto preload = map.PreloadCountryModels();
    EXPECT_EQ(_dispatcher.Outstanding(), 1);
    FinishLoading();

    EXPECT_TRUE(preload.IsDone());
    ASSERT_EQ(map.PreloadedCountryModels().size(), 7);
    countries::CountryModel& last = *map.PreloadedCountryModels().back();
    // Compares addresses: the model of the seventh country, index 6, points at the map's own data
    // and holds no copy of it.
    EXPECT_EQ(&last.CountryData, &map.TiersData()[6]);
    EXPECT_EQ(PicturesOf(last).back(), "cities/cuba_city_5.svg");
    // A second preload of a loaded country is done at once, and leaves the five log lines counted
    // below.
    EXPECT_TRUE(last.PreloadCountryModel().IsDone());
    EXPECT_EQ(_log.Count("Trying to load image by reference twice!"), 5);
}

TEST_F(MapPreload, AShortMapWithAMissingPictureStillGetsAllItsCards) {
    nlohmann::json file = SmallMap();
    // Index 1 is France in the file, yet France comes first among the models, so the failure shows
    // in models[0].
    file["CountryModels"][1]["cityModels"][1]["BackgroundRef"] = "cities/atlantis.svg";
    const FlagsOnMapSettings settings(RowOf(file));
    MapDataHolder map(settings);
    const auto preload = map.PreloadCountryModels();
    FinishLoading();

    EXPECT_TRUE(preload.IsDone());
    const auto& models = map.PreloadedCountryModels();
    ASSERT_EQ(models.size(), 2);
    EXPECT_THAT(PicturesOf(*models[0]), ElementsAre("cities/france_city_1.svg", "not loaded"));
    EXPECT_THAT(PicturesOf(*models[1]), ElementsAre("cities/percia_city_1.svg"));
    EXPECT_TRUE(models[1]->HasCashOut);
    EXPECT_EQ(models[1]->WinAmount, 250);
    EXPECT_EQ(_log.Count("cities/atlantis.svg"), 1);
}

TEST_F(MapPreload, TheSettingsHoldTheLastPictureThatArrived) {
    FlagsOnMapSettings settings(RowOf(SmallMap()));
    std::vector<std::string> delivered;
    for (const char* picture : {"flags/cuba.svg", "flags/japan.svg", "flags/atlantis.svg"}) {
        settings.LoadAsset(picture, [&](const engine::Sprite& sprite) { delivered.push_back(sprite.reference); });
        // Each picture lands before the next is asked for. The missing third one calls nothing
        // back and leaves the second as the current sprite.
        FinishLoading();
    }
    EXPECT_THAT(delivered, ElementsAre("flags/cuba.svg", "flags/japan.svg"));
    EXPECT_EQ(settings.CurrLoadedSprite().reference, "flags/japan.svg");
}

// What the two scenes before the new one asked for is kept, so that going back and forth between them draws nothing
// anew.
TEST_F(MapPreload, NewScenesFreeOnlyThePicturesThatNothingShowsAndTheLastTwoScenesDidNotAskFor) {
    engine::PictureCache pictures;
    engine::Event<int> sceneLoaded;
    const FlagsOnMapSettings settings(RowOf(SmallMap()));
    settings.UnloadUnusedAssetsOn(sceneLoaded);

    const engine::PictureRequest shown{.source = "flags/cuba.svg", .size = {8, 8}};
    const engine::PictureRequest old{.source = "flags/japan.svg", .size = {8, 8}};
    const engine::PictureRequest recent{.source = "flags/france.svg", .size = {8, 8}};
    const auto holder = pictures.Get(shown);
    pictures.Get(old);
    FinishLoading();
    // Both shown and old were asked for before this scene and recent after it. When scene 3 comes,
    // the requests made since scene 1 are kept, so old is freed, while shown survives through its
    // holder.
    sceneLoaded.Raise(1);
    pictures.Get(recent);
    FinishLoading();
    sceneLoaded.Raise(2);
    sceneLoaded.Raise(3);

    // Get serves as the probe: a kept picture is done at once, and a freed one is pending because
    // it has to be drawn again.
    EXPECT_TRUE(pictures.Get(shown).IsDone());
    EXPECT_TRUE(pictures.Get(recent).IsDone());
    EXPECT_TRUE(pictures.Get(old).IsPending());
    FinishLoading();
}

}  // namespace
}  // namespace core
