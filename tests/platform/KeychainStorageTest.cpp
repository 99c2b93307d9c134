/*
 * Checks that a secret written through one KeychainStorage can be read back only through a storage
 * on the same data folder, and that removing it makes it unreadable.
 */
#include <gmock/gmock.h>

#include "platform/KeychainStorage.h"
#include "support/engine/Headless.h"

namespace platform {
namespace {

// Holds with a keychain service and without one.
TEST(KeychainStorageTest, ASecretIsKeptForItsOwnDataFolderUntilItIsRemoved) {
    const test::Headless engine;
    const auto read = [&](KeychainStorage& storage) {
        // Starts as a value that none of the expectations match, so a task that ends without
        // delivering an answer fails the test and isn't mistaken for nullopt.
        std::optional<std::string> secret = "no answer";
        const auto task = storage.Read("AuthToken");
        task.Then(engine.life, [&](const auto& answer) { secret = answer; });
        test::RunEventsUntil([&] { return task.IsDone(); });
        return secret;
    };
    KeychainStorage storage(engine.folder.Path());
    KeychainStorage neighbour(engine.folder.Path() / "other");
    EXPECT_EQ(read(storage), std::nullopt);

    storage.Write("AuthToken", "hush");
    EXPECT_EQ(read(neighbour), std::nullopt);
    EXPECT_EQ(read(storage), "hush");

    storage.Remove("AuthToken");
    EXPECT_EQ(read(neighbour), std::nullopt);
    EXPECT_EQ(read(storage), std::nullopt);
    EXPECT_FALSE(engine.log.Has("hush"));
    EXPECT_THAT(engine.log.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace platform
