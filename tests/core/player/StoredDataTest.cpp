/*
 * Checks what the player's settings and the login token look like in storage and how they are read
 * back. The settings are JSON text in the preferences, while the token belongs in the protected
 * storage and is fetched from the preferences if it is still there.
 */
#include <gtest/gtest.h>

#include "core/player/PlayerStatsModel.h"
#include "core/player/SocialTokenStore.h"
#include "platform/MemoryStorage.h"
#include "support/engine/Headless.h"

namespace core {
namespace {

// The keys are spelled out here, so renaming one in the code fails these tests instead of losing
// what players have stored.
constexpr const char* kSettingsKey = "HarnwickUserSettings_local_settings";
constexpr const char* kTokenKey = "AuthToken";

struct StoredData : testing::Test, test::Headless {
    std::optional<std::string> ReadToken() {
        // A marker: if the read does not call back before the return, the test sees this text and
        // not an empty result.
        std::optional<std::string> token = "never read";
        tokens.Read().Then(life, [&](const auto& read) { token = read; });
        return token;
    }

    engine::Preferences preferences{folder.Path()};
    PlayerStatsModel stats{preferences};
    platform::MemoryStorage storage;
    SocialTokenStore tokens{storage, preferences};
};

TEST_F(StoredData, ASwitchThatIsMissingOrNoFlagIsOff) {
    const std::pair<const char*, PlayerSettingsData> cases[] = {
        {R"({"isOnMusic":false})", {false, false}},
        {R"({"isOnSounds":true,"volume":3})", {false, true}},
        {R"({"isOnMusic":true,"isOnSounds":"yes"})", {true, false}},
    };
    for (const auto& [stored, expected] : cases) {
        preferences.SetString(kSettingsKey, stored);
        // False means that this is no first run: readable settings count even when a switch is
        // missing.
        EXPECT_FALSE(stats.Load()) << stored;
        EXPECT_EQ(stats.SettingsData(), expected) << stored;
    }
}

TEST_F(StoredData, DamagedSettingsCountAsAFirstRun) {
    for (const char* stored : {"", R"({"isOnMusic":fal)", "null", "[true]"}) {
        preferences.SetString(kSettingsKey, stored);
        EXPECT_TRUE(stats.Load()) << stored;
        // The defaults, both switches on, replace the damaged text at once.
        EXPECT_EQ(preferences.GetString(kSettingsKey), R"({"isOnMusic":true,"isOnSounds":true})");
    }
}

TEST_F(StoredData, ATokenInThePreferencesMovesToProtectedStorage) {
    preferences.SetString(kTokenKey, "old");

    EXPECT_EQ(ReadToken(), "old");
    EXPECT_EQ(storage.Find(kTokenKey), "old");
    EXPECT_FALSE(preferences.HasKey(kTokenKey));
}

TEST_F(StoredData, TheProtectedTokenWinsAndRemovalClearsBothPlaces) {
    tokens.Store("new");
    EXPECT_FALSE(preferences.HasKey(kTokenKey));
    // Puts a token back into the preferences, so that both places hold one and the protected one
    // has to win.
    preferences.SetString(kTokenKey, "old");
    EXPECT_EQ(ReadToken(), "new");

    tokens.Remove();
    // Reading falls back to the preferences, so a token left in either place would show here.
    EXPECT_EQ(ReadToken(), std::nullopt);
}

}  // namespace
}  // namespace core
