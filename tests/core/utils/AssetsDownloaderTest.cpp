/*
 * Loads and unloads sprites through AssetsDownloader and reads the log to see which references it
 * holds. It also listens to the scene manager, so scene loads are tested with it.
 */
#include <gmock/gmock.h>

#include "core/utils/AssetsDownloader.h"
#include "support/engine/EngineDriver.h"

namespace {

class AssetsDownloaderTest : public testing::Test {
protected:
    test::EngineDriver driver{{"Engine/Sunburst"}};
    engine::SceneManager& scenes = driver.Services().Resolve<engine::SceneManager>();
    core::AssetsDownloader<engine::Sprite> sprites{scenes, &engine::Assets::LoadSprite};
};

TEST_F(AssetsDownloaderTest, ALoadIsReportedAndHeldUntilItIsUnloadedEvenIfItFailed) {
    // The missing icon still gets its callback, with a handle that is not done, and its reference
    // stays held. Both unloads therefore find their key, which gives the count of 2 below.
    for (const auto& [reference, exists] : {std::pair{"icons/coin.svg", true}, {"icons/missing.svg", false}}) {
        std::vector<bool> outcomes;
        sprites.LoadAsset(reference, [&](const auto& handle) { outcomes.push_back(handle.IsDone()); });
        driver.Settle();
        EXPECT_THAT(outcomes, testing::ElementsAre(exists));

        engine::Sprite sprite{reference};
        sprites.UnloadAsset(reference, sprite);
        EXPECT_FALSE(sprite);
    }
    EXPECT_EQ(driver.Log().Count("Has Key True"), 2);
}

TEST_F(AssetsDownloaderTest, WhatWasNeverLoadedIsNotReleased) {
    engine::Sprite sprite{"icons/coin.svg"};
    sprites.UnloadAsset(sprite.reference, sprite);
    // An unload without an earlier load leaves the caller's sprite as it was.
    EXPECT_TRUE(sprite);
    EXPECT_TRUE(driver.Log().Has("Has Key False"));
}

TEST_F(AssetsDownloaderTest, EverySceneLoadFreesWhatIsUnused) {
    for (int loads = 1; loads <= 2; ++loads) {
        scenes.LoadScene(0);
        // Gives the scene load time to finish; each one must add exactly one line to the log.
        driver.Wait(0.1s);
        EXPECT_EQ(driver.Log().Count("Unload Assets"), loads);
    }
}

}  // namespace
