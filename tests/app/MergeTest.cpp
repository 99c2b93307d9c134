#include <gmock/gmock.h>

#include "platform/simulated/SimulatedSocialLogin.h"
#include "support/game/GameDriver.h"

namespace {

using core::Scene;
using testing::ElementsAre;
namespace rpc = test::rpc;

constexpr backend::Status kRefusal = backend::Status::FailedPrecondition;

// How the merge's call ends: refused, failed on its way, or held until the game is quit and never booked.
enum class End { Refused, Failed, HungUntilQuit };

// The logins that have reached the backend, by what they ask for.
std::vector<std::string> Logins(test::GameDriver& game) {
    std::vector<std::string> logins;
    for (const auth::AuthLogin& login : game.Backend().Calls<auth::AuthLogin>(rpc::kLogin)) {
        if (login.fbtoken().empty()) {
            logins.emplace_back("guest");
        } else if (login.deviceid().empty()) {
            logins.emplace_back("token");
        } else {
            logins.emplace_back(login.main() == 2 ? "merge keeping the guest" : "merge keeping the account");
        }
    }
    return logins;
}

// The guest has played 3 levels, the social account 30 on another day, and the popup asks which to keep.
void AskToMerge(test::GameDriver& game) {
    game.LaunchWithAGuestAndASocialAccount();
    game.Tap("boot/social");
    game.Tap("loginSheet/accept");
    game.WaitUntil([&] { return game.CanTap("merge/yes"); }, "the merge popup");
}

// The player keeps the guest's progress, the merge ends as the row says, and the game is quit.
void ChooseYesAndQuit(test::GameDriver& game, End end) {
    game.Backend().ForgetCalls();
    if (end == End::HungUntilQuit) {
        game.Backend().Hold(rpc::kLogin);
    } else {
        game.Backend().Fail(rpc::kLogin, end == End::Refused ? kRefusal : backend::Status::Unavailable);
    }
    game.Tap("merge/yes");
    if (end == End::HungUntilQuit) {
        game.WaitUntil([&] { return game.Backend().HeldCount() == 1; }, "the held merge");
    } else {
        // The popup is the player's again.
        game.WaitUntil([&] { return game.Backend().CallCount(rpc::kLogin) == 1 && game.CanTap("merge/no"); },
                       "the merge popup");
    }
    game.Quit();
    if (end == End::HungUntilQuit) {
        game.Backend().FailOne(0);
    }
    game.Backend().Heal();
    game.Backend().ForgetCalls();
}

// A refused merge was not made: the next start logs in by the token, as though it had never been asked for. One whose
// outcome is unknown may have been made, and the next start makes it again.
TEST(MergeAtThePopup, ARefusedOneIsDoneWithAndOneLeftInDoubtIsMadeAgainAtTheNextStart) {
    const struct {
        const char* name;
        End end;
        std::vector<std::string> atNextStart;
        int level;
    } rows[] = {
        {"refused", End::Refused, {"token"}, 30},
        {"failed", End::Failed, {"merge keeping the guest"}, 3},
        {"hung until a quit", End::HungUntilQuit, {"merge keeping the guest"}, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        test::GameDriver game;
        game.TolerateFailedCalls();
        AskToMerge(game);
        ChooseYesAndQuit(game, row.end);

        game.Launch();

        game.WaitForScene(Scene::Level);
        EXPECT_EQ(Logins(game), row.atNextStart);
        EXPECT_EQ(game.Player().GetLevel(), row.level);
    }
}

// A merge made again at a start and refused there is done with, and the start goes on: by the token after the player's
// own choice, but as the guest after a merge into a new social account, which may hold nothing of the guest's.
TEST(MergeAtAStart, ARefusedOneIsDoneWithAndTheStartGoesOn) {
    const struct {
        const char* name;
        std::function<void(test::GameDriver&)> leaveInDoubt;
        std::vector<std::string> atTheStart;
        int level;
        bool keepsToken;
    } rows[] = {
        {"chosen at the popup",
         [](test::GameDriver& game) {
             AskToMerge(game);
             ChooseYesAndQuit(game, End::Failed);
         },
         {"merge keeping the guest", "token"},
         30,
         true},
        {"into a new social account",
         [](test::GameDriver& game) {
             game.Backend().Seed([](auto& books) { books.levelsCompleted = 3; });
             game.LogInAsGuest();
             game.Backend().Hold(rpc::kLogin);
             game.Backend().TreatOnly(rpc::kLogin, 2);
             game.Tap("mapTopBar/settings");
             game.Tap("mapSettings/social");
             game.Tap("loginSheet/accept");
             game.WaitUntil([&] { return game.Backend().HeldCount() == 1; }, "the held merge");
             game.Quit();
             game.Backend().FailOne(0);
             game.Backend().Heal();
             game.Backend().ForgetCalls();
         },
         {"merge keeping the guest", "guest"},
         3,
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        test::GameDriver game;
        game.TolerateFailedCalls();
        row.leaveInDoubt(game);
        game.Backend().Fail(rpc::kLogin, kRefusal);
        game.Backend().TreatOnly(rpc::kLogin, 1);

        game.Launch();

        game.WaitForScene(Scene::Level);
        EXPECT_EQ(Logins(game), row.atTheStart);
        EXPECT_EQ(game.Player().GetLevel(), row.level);
        EXPECT_EQ(game.Keychain().Find("AuthToken").has_value(), row.keepsToken);
        game.Backend().Heal();
        game.Backend().ForgetCalls();
        game.Restart();
        game.WaitForScene(Scene::Level);
        EXPECT_EQ(Logins(game), std::vector<std::string>{row.keepsToken ? "token" : "guest"});
    }
}

// One whose outcome stays unknown at a start as well is made again by the start after it.
TEST(MergeAtAStart, OneThatFailsOnItsWayIsMadeAgainByTheNextStart) {
    test::GameDriver game;
    game.TolerateFailedCalls();
    AskToMerge(game);
    ChooseYesAndQuit(game, End::Failed);
    game.Backend().Fail(rpc::kLogin);
    game.Launch();
    game.WaitUntil([&] { return game.CanTap("boot/social"); }, "the buttons");
    game.Backend().Heal();

    game.Restart();

    game.WaitForScene(Scene::Level);
    EXPECT_THAT(Logins(game), ElementsAre("merge keeping the guest", "merge keeping the guest"));
    EXPECT_EQ(game.Player().GetLevel(), 3);
}

}  // namespace
