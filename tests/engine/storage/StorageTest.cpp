/*
 * Writes preferences to a temporary folder and reads them back through new objects, as a later run
 * would. The tests cover the ways a change reaches the disc: on destruction, through Save, and by
 * itself while events are processed. They also check that a damaged file costs neither the next
 * start nor the device's id.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "support/engine/Headless.h"

namespace engine {
namespace {

struct Storage : testing::Test, test::Headless {};

// Also on a device where the game has never written anything.
TEST_F(Storage, PreferencesOutliveTheRun) {
    const std::string cells = R"({"PositionsInCrossword":[{"row":1,"column":4}]})";
    // This folder does not exist, so it has to be created on writing.
    const std::filesystem::path data = folder.Path() / "not yet made";
    {
        Preferences preferences(data);
        preferences.SetString("SaveOpenLetterInLevel 7", cells);
        preferences.SetInt("GuestToken", 1);
        preferences.SetInt("Gone", 1);
        preferences.DeleteKey("Gone");
    }

    // Save was not called: leaving the scope above had to write the changes out.
    const Preferences preferences(data);
    EXPECT_EQ(preferences.GetString("SaveOpenLetterInLevel 7"), cells);
    EXPECT_EQ(preferences.GetInt("GuestToken"), 1);
    EXPECT_FALSE(preferences.HasKey("Gone"));
    // A key that holds a string is not read as a number; the caller's default comes back.
    EXPECT_EQ(preferences.GetInt("SaveOpenLetterInLevel 7", -1), -1);
}

TEST_F(Storage, PreferencesAreOnDiscWhenSavedAndSoonAfterAChange) {
    Preferences preferences(folder.Path());
    // Each call loads the folder afresh, so it sees what is on disc and not what the other object
    // holds in memory.
    const auto onDisc = [&] { return Preferences(folder.Path()); };
    preferences.SetInt("GuestToken", 1);
    preferences.Save();
    EXPECT_EQ(onDisc().GetInt("GuestToken"), 1);

    preferences.SetString("AuthToken", "token");
    preferences.DeleteKey("GuestToken");
    // Without Save, the write happens while events run. The deletion came before the wait, so it
    // must be in the same written state as the new key.
    test::RunEventsUntil([&] { return onDisc().HasKey("AuthToken"); }, "the change on disc");
    EXPECT_FALSE(onDisc().HasKey("GuestToken"));
    EXPECT_EQ(onDisc().GetString("AuthToken"), "token");
}

TEST_F(Storage, AStateThatIsSavedAtOnceIsNotUndoneByTheWritingOfAnEarlierOne) {
    Preferences preferences(folder.Path());
    // The outcome depends on how two writes interleave, so one round could pass by luck.
    for (int level = 1; level <= 20; ++level) {
        preferences.SetInt("Level", level);
        // The change is handed to the writer, which may or may not have begun on it.
        QCoreApplication::processEvents();
        preferences.SetInt("Level", -level);
        preferences.Save();
        // Gives a late write of the positive number 20 ms to land over the negative one that was
        // saved.
        const auto later = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
        test::RunEventsUntil([&] { return std::chrono::steady_clock::now() >= later; });
        ASSERT_EQ(Preferences(folder.Path()).GetInt("Level"), -level);
    }
}

TEST_F(Storage, DamagedPreferencesStartEmptyAndLeaveTheDeviceItsId) {
    const std::string id = Device(folder.Path()).Id();
    // The JSON breaks off in the middle of a key, as after an interrupted write.
    std::ofstream(folder.Path() / "preferences.json") << R"({"GuestToken": 1, "MapTu)";

    Preferences preferences(folder.Path());
    preferences.SetInt("GPTutorial", 0);
    preferences.Save();

    EXPECT_FALSE(preferences.HasKey("GuestToken"));
    EXPECT_THAT(log.Problems(), testing::ElementsAre(testing::HasSubstr("is damaged")));
    EXPECT_EQ(Device(folder.Path()).Id(), id);
    // The id belongs to the folder, so another folder gets a different one.
    EXPECT_NE(Device(folder.Path() / "another").Id(), id);
}

}  // namespace
}  // namespace engine
