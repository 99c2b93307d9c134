/*
 * Checks that the command line parser yields either the options or an early exit with a message
 * and a status.
 */
#include <gmock/gmock.h>

#include "app/CommandLine.h"

namespace app {
namespace {

TEST(CommandLine, ReadsItsOptions) {
    // Covers both ways to give a value, as the next argument and after an equals sign.
    const auto line = std::get<CommandLine>(
        ParseCommandLine({"quillory", "--data-dir", "saves", "--backend-host=example.org", "--test-scene"}));

    EXPECT_EQ(line.dataDir, "saves");
    EXPECT_EQ(line.backendHost, "example.org");
    EXPECT_TRUE(line.testScene);
}

TEST(CommandLine, AMistakeGetsOneLineAndStatusTwo) {
    // In turn: an unknown option, a missing value, an empty value and a stray argument.
    for (const char* mistake : {"--fullscreen", "--data-dir", "--backend-host=", "play"}) {
        const auto exit = std::get<EarlyExit>(ParseCommandLine({"quillory", mistake}));

        EXPECT_EQ(exit.status, 2) << mistake;
        EXPECT_EQ(std::ranges::count(exit.text, '\n'), 1) << exit.text;
    }
}

}  // namespace
}  // namespace app
