/*
 * Drives the boot screen through a simulated game, backend, keychain and social kit, and checks
 * which account the player ends up in and which scene follows. A case seeds accounts, sets how the
 * backend will treat the coming calls, walks the login by taps, and often restarts the game to see
 * what was stored. Two things survive a restart and decide the next start: the keychain's
 * AuthToken and the guest's own login. Faults have to be set after the logins that should succeed
 * and before the step they are meant for, since they apply to calls made from then on. Tests that
 * loop over cases mostly build a new game per case so that no stored login leaks into the next.
 */
#include <gmock/gmock.h>

#include "core/audio/MusicManager.h"
#include "core/login/LoginFlow.h"
#include "core/popups/WaitingCover.h"
#include "platform/simulated/SimulatedAttribution.h"
#include "platform/simulated/SimulatedSocialLogin.h"
#include "support/game/GameDriver.h"

namespace {

using core::Scene;
using testing::ElementsAre;
namespace rpc = test::rpc;

// The framework builds this fixture anew for each test, so the tests share no accounts, stored
// tokens or backend faults. Tests written with TEST instead own their game, because they need a
// fresh one for each turn of a loop.
struct Login : testing::Test {
    // The device has played 3 levels as a guest, and its social account 30 on another day.
    void PlayBothAccounts() { game.LaunchWithAGuestAndASocialAccount(); }

    void LogInSocially() {
        game.Tap("boot/social");
        game.Tap("loginSheet/accept");
    }

    // Looked up at each call instead of being kept, so that after a restart the events come from
    // the service of the game now running.
    auto& Events() { return game.Service<platform::SimulatedAttribution>().Events(); }

    test::GameDriver game;
};

// With 4 levels completed the level to play is 5, yet the start event carries "4", the completed
// count. The nested matchers demand exactly one such event with exactly one parameter.
TEST_F(Login, AGuestReachesTheMapAndIsNextTakenStraightToTheNextLevel) {
    game.Backend().Seed([](backend::Books& books) { books.levelsCompleted = 4; });
    game.LogInAsGuest();
    EXPECT_EQ(game.Player().GetCoinsValue(), game.Books().balances.coins);

    game.Restart();

    EXPECT_TRUE(game.IsIn(Scene::Level));
    EXPECT_EQ(game.Player().GetMapLevel(), 5);
    EXPECT_EQ(game.Player().GetHeartValue(), game.Books().balances.hearts);
    EXPECT_THAT(Events().Named("af_start_level"), ElementsAre(ElementsAre(testing::Pair("af_level", "4"))));
}

TEST_F(Login, ANewSocialAccountIsMergedUnaskedAndItsTokenStaysOutOfLogAndPreferences) {
    game.Launch();
    LogInSocially();
    game.WaitForScene(Scene::WorldMap);
    // An absent token makes value() throw, which fails the test here rather than letting the
    // checks below compare against an empty string.
    const std::string token = game.Keychain().Find("AuthToken").value();
    EXPECT_EQ(Events().Count("af_complete_registration"), 1);
    EXPECT_FALSE(game.Service<engine::Preferences>().HasKey("AuthToken"));
    EXPECT_FALSE(game.Log().Has(token));

    game.Restart();

    // Reaching the level without a tap shows that what was stored is enough to log in again.
    EXPECT_TRUE(game.IsIn(Scene::Level));
}

// Whether or not the merge was made, the device's id leads to the guest's progress, and the token into an account that
// may hold none of it.
TEST(LoginUnaskedMerge, AGuestWhoseMergeFailsOrIsRefusedIsNotLeftInTheEmptyAccount) {
    for (const backend::Status status : {backend::Status::Unavailable, backend::Status::FailedPrecondition}) {
        SCOPED_TRACE(static_cast<int>(status));
        test::GameDriver game;
        game.TolerateFailedCalls();
        game.Backend().Seed([](backend::Books& books) { books.levelsCompleted = 4; });
        game.LogInAsGuest();
        // A social login of a new account makes two login calls: one by the token, then the merge
        // with the guest. Holding the first gives a fixed point between them at which the fault
        // can be set.
        game.Backend().Hold(rpc::kLogin);
        // The guest is already past the boot screen, so its button is not there to tap and the
        // flow is called directly.
        game.Service<core::LoginFlow>().LogInSocially();
        game.Tap("loginSheet/accept");
        game.WaitUntil([&] { return game.Backend().HeldCount() == 1; });

        game.Backend().Fail(rpc::kLogin, status);
        // The ordinal counts from here, not from the launch. The social login is already waiting,
        // so call 1 is the merge, and a later login as the guest goes through.
        game.Backend().TreatOnly(rpc::kLogin, 1);
        game.Backend().ReleaseOne();
        game.Wait(1s);
        EXPECT_EQ(game.Player().GetLevel(), 4) << "in this run too";
        // With the token gone, the next start can only go by the device's id, which leads to the 4
        // levels and not to the empty account.
        EXPECT_FALSE(game.Keychain().Find("AuthToken"));
        game.Restart();

        EXPECT_EQ(game.Player().GetLevel(), 4);
    }
}

// The guest's 3 levels win over the account's 30, both in the backend's books and in the running
// client, so the lower number must replace the higher one and not be raised to it.
TEST_F(Login, YesKeepsTheDevicesProgressAndTheMapOffersNoMore) {
    PlayBothAccounts();
    LogInSocially();
    game.Tap("merge/yes");
    game.WaitForScene(Scene::WorldMap);

    EXPECT_EQ(game.Books().levelsCompleted, 3);
    EXPECT_EQ(game.Player().GetMaxGameLevel(), 3);
}

// The first choice fails and the second is its opposite. Ending at level 30 shows that the failed
// "yes" left nothing behind that would still apply the guest's 3 levels.
TEST_F(Login, AFailedMergeCanBeChosenAgainAndNoKeepsTheAccountsProgress) {
    game.TolerateFailedCalls();
    PlayBothAccounts();
    LogInSocially();
    game.Backend().Fail(rpc::kLogin);
    game.Tap("merge/yes");

    game.Backend().Heal();
    game.Tap("merge/no");
    game.WaitForScene(Scene::WorldMap);

    EXPECT_EQ(game.Player().GetLevel(), 30);
}

// Two ways out are taken in one run: first the sheet is cancelled, then the merge popup is closed.
// The guest login at the end shows that neither cost the device its 3 levels.
TEST_F(Login, LeavingTheMergeOrCancellingTheSheetEndsAtTheButtonsWithNoTokenStored) {
    PlayBothAccounts();
    game.Tap("boot/social");
    game.Tap("loginSheet/cancel");
    EXPECT_TRUE(game.Log().Has("User cancelled login"));

    LogInSocially();
    game.Tap("merge/close");
    EXPECT_FALSE(game.Keychain().Find("AuthToken"));

    game.LogInAsGuest();
    EXPECT_EQ(game.Player().GetMaxGameLevel(), 3);
}

TEST(LoginAfterAFailedStart, ASocialLoginThatIsLeftOrWhoseMergeFailsTakesAwayTheWayToTheMap) {
    for (const bool accountHasPlayed : {true, false}) {
        SCOPED_TRACE(accountHasPlayed ? "the merge popup is left" : "the unasked merge fails");
        test::GameDriver game;
        game.TolerateFailedCalls();
        game.Launch();
        // The seeding decides which path the login takes. An account with 30 levels of its own
        // brings up the merge popup, while an unseeded one is new and is merged without a
        // question.
        if (accountHasPlayed) {
            const std::string token = game.Service<platform::SimulatedSocialLogin>().AccessToken();
            game.Backend().Seed({backend::Identity::Kind::Social, token},
                                [](auto& books) { books.levelsCompleted = 30; });
            game.Backend().Seed({backend::Identity::Kind::Device, game.Service<engine::Device>().Id()},
                                [](auto& books) { books.levelsCompleted = 3; });
            game.SkipAhead(24h);
        }
        game.LogInAsGuest();
        // Only the level start fails, so the restart still logs the guest in. That is why
        // "boot/continue" is offered beside the login buttons, and why the social login has
        // something to take away.
        game.Backend().Fail(rpc::kStartLevel);
        game.Restart();
        game.WaitUntil([&] { return game.CanTap("boot/social") && game.CanTap("boot/continue"); });
        game.Backend().Heal();

        if (!accountHasPlayed) {
            game.Backend().Fail(rpc::kLogin);
            // Call 1 is the social login, which must succeed for there to be a merge at all; call
            // 2 is the merge.
            game.Backend().TreatOnly(rpc::kLogin, 2);
        }
        game.Tap("boot/social");
        game.Tap("loginSheet/accept");
        if (accountHasPlayed) {
            game.Tap("merge/close");
        }
        game.WaitUntil([&] { return game.CanTap("boot/guest"); });

        EXPECT_FALSE(game.IsShown("boot/continue")) << "it would lead into the social account";
        EXPECT_TRUE(game.IsIn(Scene::Boot));
    }
}

// A social login that the backend refused opened no account, so the next start logs in by the token. One whose
// outcome is unknown may have opened a new account that the guest was never merged into, and its token is forgotten.
TEST(LoginByTheSocialButton, ARefusedOneKeepsTheTokenForTheNextStartAndAnUnansweredOneForgetsIt) {
    for (const auto& [status, refused] :
         {std::pair{backend::Status::Unauthenticated, true}, {backend::Status::Unavailable, false}}) {
        SCOPED_TRACE(refused ? "refused" : "unanswered");
        test::GameDriver game;
        game.TolerateFailedCalls();
        game.Launch();
        const std::string token = game.Service<platform::SimulatedSocialLogin>().AccessToken();
        game.Backend().Seed({backend::Identity::Kind::Social, token}, [](auto& books) { books.levelsCompleted = 30; });
        game.SkipAhead(24h);
        // Both statuses fail the same call and lead back to the same buttons. The difference shows
        // only after the restart, in whether the token is still in the keychain.
        game.Backend().Fail(rpc::kLogin, status);
        game.Tap("boot/social");
        game.Tap("loginSheet/accept");
        game.WaitUntil([&] { return game.CanTap("boot/guest"); });
        game.Backend().Heal();

        game.Restart();
        game.Settle();
        EXPECT_EQ(game.Keychain().Find("AuthToken").has_value(), refused);
        if (refused) {
            game.WaitForScene(Scene::Level);
            EXPECT_EQ(game.Player().GetLevel(), 30);
        } else {
            // No guest has logged in on this device, so without the token the start has no login
            // to repeat and stays at the buttons.
            game.WaitUntil([&] { return game.CanTap("boot/social"); });
            EXPECT_TRUE(game.IsIn(Scene::Boot));
        }
    }
}

// The guest is logged in, but the start of the level hangs until the buttons return. From then on
// the choice is the player's, so the late answer must not change the scene, and "boot/continue"
// must still work after it.
TEST_F(Login, ALevelStartAnsweredAfterTheButtonsCameBackDoesNotRaceThem) {
    game.LogInAsGuest();
    game.Backend().Hold(rpc::kStartLevel);
    game.Restart();
    game.WaitUntil([&] { return game.CanTap("boot/guest"); });

    game.Backend().Release();
    // Gives the late answer time to do its harm; checked at once, the scene would be Boot in
    // either case.
    game.Wait(2s);

    EXPECT_TRUE(game.IsIn(Scene::Boot));
    game.Tap("boot/continue");
    game.WaitForScene(Scene::WorldMap);
}

// The device knows both a guest and a token, so a fallback would be possible. The calls are
// forgotten before the restart, and the exact match on a single login proves that the guest was
// not tried after the token failed.
TEST_F(Login, AFailedLoginByTokenDoesNotTryTheGuest) {
    game.LogInAsGuest();
    game.Keychain().Write("AuthToken", "stale");
    game.Backend().Fail(rpc::kLogin);
    game.Backend().ForgetCalls();

    game.Restart();

    EXPECT_THAT(game.Backend().Methods(), ElementsAre(rpc::kLogin));
    game.WaitUntil([&] { return game.CanTap("boot/guest"); });
}

TEST_F(Login, AKeychainThatAnswersOnlyAfterTheButtonsStartsNoLoginOfItsOwn) {
    game.LogInAsGuest();
    game.Keychain().Write("AuthToken", "stale");
    game.Keychain().HoldReads();
    game.Restart();
    // Waits one second beyond the cover's patience, so the buttons are back while the keychain
    // still has not answered.
    game.Wait(core::WaitingCover::kPatience + 1s);
    game.Backend().ForgetCalls();
    // Keeps the tapped login open while the keychain answers, which is the moment at which the
    // start could add a login by the token. A second one would make the count below 2; other
    // methods may be called freely.
    game.Backend().Hold(rpc::kLogin);
    game.Tap("boot/guest");

    game.Keychain().ReleaseReads();
    game.Settle();
    game.Backend().Release(rpc::kLogin);
    game.WaitForScene(Scene::WorldMap);
    EXPECT_THAT(game.Backend().Methods(), testing::Contains(rpc::kLogin).Times(1));
}

// A road out of the boot screen on which something goes wrong. The game is launched once more between the two steps.
struct FaultyRoad {
    const char* name;
    // Before that launch: what the player has done on earlier runs, and what will fail or hang.
    std::function<void(test::GameDriver&, bool hangs)> before;
    // From the boot screen.
    std::function<void(test::GameDriver&)> walk = [](test::GameDriver&) {};
    // Changes the simulated social kit on launch, before the road is walked. Null leaves the kit
    // as it is.
    std::function<void(platform::SimulatedSocialLogin::Script&)> script = nullptr;
    // False where the fault lies in the kit and not in a backend call. Such a road ignores the
    // hangs flag, so a second run would only repeat the first.
    bool canHang = true;
};

// A hang leaves the call without an answer, a failure answers it with an error. Ordinal 0 strikes
// each call of the method; 2, for instance, lets the first through and strikes the second.
void Strike(test::GameDriver& game, const char* method, bool hangs, int ordinal = 0) {
    hangs ? game.Backend().Hold(method) : game.Backend().Fail(method);
    if (ordinal != 0) {
        game.Backend().TreatOnly(method, ordinal);
    }
}

// Strikes the method on the launch to come, or the ordinal call of it.
auto Strikes(const char* method, int ordinal = 0) {
    return [method, ordinal](test::GameDriver& game, bool hangs) { Strike(game, method, hangs, ordinal); };
}

// Its social account has played 30 levels on another day.
void PlayedSocially(test::GameDriver& game) {
    game.Launch();
    const std::string token = game.Service<platform::SimulatedSocialLogin>().AccessToken();
    game.Backend().Seed({backend::Identity::Kind::Social, token}, [](auto& books) { books.levelsCompleted = 30; });
    game.SkipAhead(24h);
}

void LogInSocially(test::GameDriver& game) {
    game.Tap("boot/social");
    game.Tap("loginSheet/accept");
}

TEST(LoginFaults, WhateverFailsOrHangsOnTheWayOutTheButtonsComeBack) {
    const auto asGuest = [](test::GameDriver& game) { game.Tap("boot/guest"); };
    const FaultyRoad roads[] = {
        {"AutomaticLogin",
         [](test::GameDriver& game, bool hangs) {
             game.LogInAsGuest();
             // Set after the guest's own login, so that one succeeds and the fault meets the
             // automatic login of the next launch.
             Strike(game, rpc::kLogin, hangs);
         }},
        {"AutomaticLevelStart",
         [](test::GameDriver& game, bool hangs) {
             game.LogInAsGuest();
             Strike(game, rpc::kStartLevel, hangs);
         }},
        {"GuestLogin", Strikes(rpc::kLogin), asGuest},
        {"GuestAdRules", Strikes(rpc::kGetAdRules), asGuest},
        {"SocialLogin", Strikes(rpc::kLogin), LogInSocially},
        {"UnaskedMergeOfANewSocialAccount", Strikes(rpc::kLogin, 2), LogInSocially},
        {"AdRulesAfterTheUnaskedMerge", Strikes(rpc::kGetAdRules), LogInSocially},
        {"MergeOfAnExistingAccount",
         [](test::GameDriver& game, bool hangs) {
             PlayedSocially(game);
             // The login by the token is call 1 and brings up the popup; the merge chosen there is
             // call 2.
             Strike(game, rpc::kLogin, hangs, 2);
         },
         [](test::GameDriver& game) {
             LogInSocially(game);
             game.Tap("merge/yes");
             // The popup is the player's again, and its exit leads back to the buttons.
             game.WaitUntil([&] { return game.CanTap("merge/close"); }, "the merge popup", 16s);
             game.Tap("merge/close");
         }},
        {"AdRulesAfterAMergeOfAnExistingAccount",
         [](test::GameDriver& game, bool hangs) {
             PlayedSocially(game);
             Strike(game, rpc::kGetAdRules, hangs);
         },
         [](test::GameDriver& game) {
             LogInSocially(game);
             game.Tap("merge/no");
         }},
        {"SocialKitFailsToStart", [](test::GameDriver& game, bool) { game.Launch(); },
         [](test::GameDriver& game) {
             EXPECT_TRUE(game.Log().Has("Failed to Initialize the Facebook SDK"));
             // The button still asks the kit.
             game.Tap("boot/social");
             game.Tap("loginSheet/cancel");
         },
         [](auto& script) { script.initializationFails = true; }, false},
        {"SocialKitLoginFails", [](test::GameDriver& game, bool) { game.Launch(); },
         [](test::GameDriver& game) {
             LogInSocially(game);
             // A failure inside the kit ends in the same log line as a cancelled sheet.
             EXPECT_TRUE(game.Log().Has("User cancelled login"));
         },
         [](auto& script) { script.loginFails = true; }, false},
        {"UnreachableBackendOnAFirstLaunch", Strikes(backend::TestBackend::kAnyMethod), asGuest},
        {"UnreachableBackendForAReturningGuest",
         [](test::GameDriver& game, bool hangs) {
             game.LogInAsGuest();
             Strike(game, backend::TestBackend::kAnyMethod, hangs);
         }},
    };
    for (const FaultyRoad& road : roads) {
        // Of the 13 roads 11 run twice, failing and hanging, and the two kit faults run once,
        // which makes 24 games.
        for (const bool hangs : {false, true}) {
            if (hangs && !road.canHang) {
                continue;
            }
            SCOPED_TRACE(fmt::format("{}, hangs: {}", road.name, hangs));
            test::GameDriver game({.onLaunch = [&road](test::GameDriver& launched) {
                if (road.script) {
                    road.script(launched.Service<platform::SimulatedSocialLogin>().script);
                }
            }});
            game.TolerateFailedCalls();
            if (road.script) {
                game.TolerateInLog("Failed to Initialize the Facebook SDK");
            }
            road.before(game, hangs);
            game.Restart();
            road.walk(game);

            // An error can be acted on at once, so one second is enough. A hang brings nothing to
            // react to and ends only by waiting, hence the longer limit.
            game.WaitUntil([&] { return game.CanTap("boot/guest") && game.CanTap("boot/social"); }, "the buttons",
                           hangs ? 16s : 1s);
            // And they work once the backend answers again. A held call would be answered late instead.
            if (!hangs) {
                game.Backend().Heal();
                game.Tap("boot/guest");
                game.WaitForScene(Scene::WorldMap);
            }
        }
    }
}

TEST_F(Login, ASecondTapIsIgnoredAndALateAnswerStillLeadsToTheMap) {
    game.Launch();
    game.Backend().Hold(rpc::kLogin);
    game.Tap("boot/guest");
    // Aims at the button's place on the screen, whether or not the button still takes taps.
    game.TapAt(game.Find("boot/guest").WorldPosition());
    EXPECT_EQ(game.Backend().CallCount(rpc::kLogin), 1);

    // Longer than the 16 seconds that a hanging road is given above to bring the buttons back. No
    // other attempt has been made since, so the late answer is still wanted.
    game.Wait(20s);
    game.Backend().Release();

    game.WaitForScene(Scene::WorldMap);
}

TEST_F(Login, TheLateAnswerToAnAttemptThatWasRepeatedLeavesThePlayerInTheLevel) {
    for (const char* method : {rpc::kLogin, rpc::kGetAdRules}) {
        game.Quit();
        // Done between quitting and launching, so that no running game holds the preferences.
        // Without the key the guest is not logged in automatically, and each turn of the loop
        // begins at the buttons.
        engine::Preferences(game.DataDir()).DeleteKey(core::LoginFlow::GuestTokenKey);
        game.Launch();
        game.Backend().HoldAnswer(method);
        // Only the first attempt is left waiting. The second gets its answers and takes the player
        // into level 1, where the answer to the first must change nothing.
        game.Backend().TreatOnly(method, 1);
        game.Tap("boot/guest");
        game.LogInAsGuest();
        game.StartLevel(1);

        game.Backend().Release();
        game.Wait(1s);

        EXPECT_TRUE(game.IsIn(Scene::Level)) << method;
        EXPECT_EQ(game.Player().GetMapLevel(), 1) << method;
    }
}

// The automatic start does not enter a level with 0 hearts. The guest is logged in all the same,
// so "boot/continue" is there and leads to the map.
TEST_F(Login, APlayerWithoutHeartsCanGoOnToTheMap) {
    game.Backend().Seed([](backend::Books& books) { books.balances.hearts = 0; });
    game.LogInAsGuest();
    game.Restart();

    game.Tap("boot/continue");

    game.WaitForScene(Scene::WorldMap);
}

TEST_F(Login, TheAudioSwitchesFlipOnceATapAndHoldForTheNextStart) {
    game.Launch();
    game.Tap("boot/settings");
    game.WaitFor("bootSettings");
    game.PressBack();
    game.Tap("boot/settings");

    game.Tap("music/switch");
    game.Tap("music/switch");
    game.Wait(1s);
    game.Tap("bootSettings/close");
    game.WaitUntilGone("bootSettings");
    game.Restart();

    EXPECT_FALSE(game.Service<core::MusicManager>().IsMusicOn());
    EXPECT_TRUE(game.Service<core::MusicManager>().IsSoundsOn());
    game.Tap("boot/settings");
    game.Tap("music/switch");
    game.Wait(1s);
    // One flip from the stored off gives on, while a tap that flipped twice would leave it off.
    EXPECT_TRUE(game.Service<core::MusicManager>().IsMusicOn());
}

}  // namespace
