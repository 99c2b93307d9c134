/*
 * Checks how logins find, open and merge accounts, and how the tutorial step and the ad schedule
 * are answered. All but the ad schedule's case run on a fixture whose player is already logged in
 * with the device 'phone'. Each login moves the player to the account it answers with, so later
 * calls act on that one. When a deviceId and an fbToken come together, main picks whose progress
 * stays: 1 the social account's, 2 the device's.
 */
#include <fmt/format.h>

#include "backend/Caller.h"
#include "protocol/scratch_card.pb.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using Accounts = BackendFixture;

const Identity kSocial{Identity::Kind::Social, "friend"};

TEST_F(Accounts, ADeviceFindsItsOwnAccountAgain) {
    player.WinLevel(1);
    player.Do(rpc::kCountAd, "adType: REWARDED");
    player.Do(rpc::kCountAd, "adType: REWARDED");
    player.Do(rpc::kCountAd, "adType: INTERSTITIAL");
    // Time has to pass before the next login, or the creation date checked below could just as
    // well be the date of that login.
    backend.Advance(1s);

    const auto profile = player.LogIn();
    EXPECT_EQ(profile.crosswordlevel(), 1);
    EXPECT_EQ(profile.balanceheart(), 9);
    EXPECT_EQ(profile.maxamountpiggybank(), 40);
    EXPECT_EQ(profile.createdate(), TestBackendOptions::kDefaultStart.time_since_epoch().count());
    EXPECT_EQ(std::tuple(profile.totaladscount(), profile.interstitialsadcount(), profile.rewardedadcount()),
              std::tuple(3, 1, 2));
    EXPECT_TRUE(profile.has_ad());

    EXPECT_EQ(player.LogIn("deviceId: 'tablet'").crosswordlevel(), 0);
    // The same text as a device id and as a social token names two different accounts.
    EXPECT_NE(player.LogIn("fbToken: 'phone'").id(), profile.id());
}

TEST_F(Accounts, AMergeKeepsTheChosenProgressForBothLogins) {
    for (const auto [main, keptLevel] : {std::pair(1, 6), std::pair(2, 3)}) {
        // Each round needs names of its own, because the first merge leaves both of its logins on
        // one account.
        const Identity guest{Identity::Kind::Device, fmt::format("phone{}", main)};
        const Identity social{Identity::Kind::Social, fmt::format("friend{}", main)};
        backend.Seed(guest, [](Books& books) { books.levelsCompleted = 3; });
        backend.Seed(social, [](Books& books) { books.levelsCompleted = 6; });

        const auto merged = player.LogIn(fmt::format("deviceId: 'phone{0}' fbToken: 'friend{0}' main: {0}", main));
        EXPECT_EQ(merged.crosswordlevel(), keptLevel);
        EXPECT_EQ(player.LogIn(fmt::format("deviceId: 'phone{}'", main)).id(), merged.id());
        EXPECT_EQ(player.LogIn(fmt::format("fbToken: 'friend{}'", main)).id(), merged.id());
    }
}

TEST_F(Accounts, AGuestLosesNothingToASocialAccountOpenedJustNow) {
    player.WinLevel(1);
    player.LogIn("fbToken: 'friend'");
    backend.Advance(1s);
    // main: 1 would pick the social account at level 0, but that one is a second old, so the
    // guest's level 1 wins.
    EXPECT_EQ(player.LogIn("deviceId: 'phone' fbToken: 'friend' main: 1").crosswordlevel(), 1);

    // An older one is kept, empty as it is: here the player was asked.
    player.LogIn("fbToken: 'old friend'");
    backend.Advance(1h);
    EXPECT_EQ(player.LogIn("deviceId: 'phone' fbToken: 'old friend' main: 1").crosswordlevel(), 0);
}

TEST_F(Accounts, BoughtFreedomFromAdsSurvivesAMerge) {
    // The flag sits on the account that main: 2 does not pick, so it can only reach the result by
    // being carried over.
    backend.Seed(kSocial, [](Books& books) { books.adsDisabled = true; });
    EXPECT_TRUE(player.LogIn("deviceId: 'phone' fbToken: 'friend' main: 2").isaddisabled());
}

TEST_F(Accounts, TheTutorialStepOnlyMovesOn) {
    EXPECT_EQ(player.Ask<auth::TutorialEntity>(rpc::kGetTutorial).step(), 0);
    player.Do(rpc::kSetTutorial, "step: 2");
    // A step backwards is answered with Ok and changes nothing.
    player.Do(rpc::kSetTutorial, "step: 1");
    EXPECT_EQ(player.Ask<auth::TutorialEntity>(rpc::kGetTutorial).step(), 2);
}

TEST(AdRules, ListTheLevelsAfterWhichAnInterstitialShows) {
    TestBackend backend(
        {.rulesPatch =
             R"({"levels": {"inEachCity": [20]}, "ads": {"firstInterstitialAfterLevel": 6, "thenEvery": 7}})"});
    Caller player(backend.Ports());
    player.LogIn();

    const auto rules = player.Ask<scratchCard::ResponseGetAdDto>(rpc::kGetAdRules);
    std::vector<int> levels;
    for (const auto& rule : rules.ads()) {
        // Each rule is repeated count times, so a rule counted twice or not at all shows up in the
        // comparison. The city has 20 levels: 6, then 6 + 7 = 13, then 20, and 27 would lie past
        // the end.
        levels.insert(levels.end(), rule.count(), rule.advlevel());
    }
    EXPECT_EQ(levels, (std::vector{6, 13, 20}));
}

}  // namespace
}  // namespace backend
