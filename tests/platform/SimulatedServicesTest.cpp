/*
 * Drives the simulated ads, offerwall, login, invitations and attribution through their service
 * interfaces and the on-screen items they put up. The fixture installs the simulated services into
 * the engine driver, and the tests resolve them from there, trigger them, then tap or wait on
 * named items. Answers arrive in callbacks that write to locals, so the helpers settle the game or
 * tap a button before reading them. State meant to last is checked through a second object built
 * over the same preferences.
 */
#include <gmock/gmock.h>

#include "platform/SimulatedServices.h"
#include "platform/simulated/SimulatedAds.h"
#include "platform/simulated/SimulatedAttribution.h"
#include "platform/simulated/SimulatedOfferwall.h"
#include "platform/simulated/SimulatedSocialLogin.h"
#include "platform/simulated/SimulatedStore.h"
#include "support/engine/EngineDriver.h"

namespace platform {
namespace {

using testing::ElementsAre;

struct SimulatedServicesTest : testing::Test {
    // The body runs once the members are built, so game is ready here although it is declared
    // last.
    SimulatedServicesTest() { InstallSimulatedServices(game.Services()); }

    template <class Service>
    Service& Get() {
        return game.Services().Resolve<Service>();
    }

    // Loading and showing are separate requests for the same unit, and settling in between lets
    // the load be answered before the show is asked for.
    void ShowAd(AdFormat format) {
        Get<AdMediation>().Load(format, "unit");
        game.Settle();
        Get<AdMediation>().Show(format, "unit");
        game.Settle();
    }

    LoginResult LogIn(const std::string& button) {
        std::optional<LoginResult> result;
        Get<SocialLogin>().LogInWithReadPermissions(game.Life(), {"email"},
                                                    [&](const LoginResult& got) { result = got; });
        game.Tap("loginSheet/" + button);
        // value() throws if the tap brought no answer, so a login that doesn't call back fails
        // here.
        return result.value();
    }

    std::string QueryEmail() {
        // Differs from the empty answer expected while logged out, so a callback that did not run
        // can be told from an empty reply.
        std::string answer = "none came";
        Get<SocialLogin>().Query(game.Life(), "/me/?fields=email", [&](const std::string& raw) { answer = raw; });
        game.Settle();
        return answer;
    }

    test::EngineDriver game;
};

TEST_F(SimulatedServicesTest, TheBannerTakesRoomOfItsOwnAlsoWhenAskedForBeforeItHasLoaded) {
    auto& ads = Get<AdMediation>();
    const engine::Node& scene = engine::Stage::Current().SceneLayer();
    // The show request comes before the banner is created, so it has to be remembered until there
    // is something to show.
    ads.ShowBanner("unit");
    ads.CreateBanner("unit", BannerPosition::BottomCenter, Qt::white);
    game.WaitFor("bannerAd");
    // The scene is 1920 high without the banner and 1800 with it: the banner takes 120, and hiding
    // it gives them back.
    EXPECT_EQ(scene.height(), 1800);

    ads.HideBanner("unit");
    EXPECT_FALSE(game.IsShown("bannerAd"));
    EXPECT_EQ(scene.height(), 1920);
}

TEST_F(SimulatedServicesTest, AnAdTakesTheTapsAndTheBackKeyFromTheGame) {
    engine::Node& screen = game.Show(R"(PillButton { objectName: "play"; anchors.centerIn: parent })");
    int backPresses = 0;
    engine::Input::Current().OnBack(game.Life(), screen, [&] { ++backPresses; });

    ShowAd(AdFormat::Interstitial);
    EXPECT_FALSE(game.CanTap("play"));
    // This press closes the ad, and the count of zero below shows that the handler on the screen
    // underneath did not get it.
    game.PressBack();

    EXPECT_FALSE(game.IsShown("interstitialAd"));
    EXPECT_TRUE(game.CanTap("play"));
    EXPECT_EQ(backPresses, 0);
}

TEST_F(SimulatedServicesTest, AVideoPaysOnlyOnceItHasEndedAndThenStandsStill) {
    int rewards = 0;
    Get<AdMediation>().On().rewarded.rewardReceived.Subscribe(game.Life(), [&](const std::string&) { ++rewards; });

    ShowAd(AdFormat::Rewarded);
    // Stops just short of the end, with the countdown still at 1 s, so closing the ad now must pay
    // nothing.
    game.Wait(4.5s);
    EXPECT_EQ(game.Text("countdown"), "Reward in 1 s");
    game.Tap("rewardedAd/close");
    EXPECT_EQ(rewards, 0);

    ShowAd(AdFormat::Rewarded);
    game.WaitFor("rewardedAd/accept");
    // Once the video is over nothing moves, so the clock must not ask for more frames while the ad
    // waits to be dismissed.
    EXPECT_FALSE(engine::Clock::Current().NeedsFrames());
    game.PressBack();
    EXPECT_EQ(rewards, 1);
}

TEST_F(SimulatedServicesTest, AnOfferPaysOnceADayIntoABalanceThatLasts) {
    Get<Offerwall>().ShowContent("Offerwall");
    game.Tap("survey/complete");
    game.Tap("quiz/complete");
    EXPECT_EQ(game.Text("offerwall/balance"), "100");
    game.Tap("offerwall/close");
    // A fresh object over the same preferences sees the 100, so the balance comes from storage and
    // not from the running service's memory.
    EXPECT_EQ(SimulatedOfferwall(Get<engine::Preferences>()).Balance(), 100);

    Get<Offerwall>().ShowContent("Offerwall");
    game.WaitFor("offerwall");
    EXPECT_FALSE(game.CanTap("survey/complete"));
    game.PressBack();

    // A day later the survey is open again and raises the stored 100 to 125. It pays 25, so the
    // quiz paid the other 75 on the first day.
    engine::Clock::Current().SetUtcNow(test::kTestDate + 24h);
    Get<Offerwall>().ShowContent("Offerwall");
    game.Tap("survey/complete");
    EXPECT_EQ(game.Text("offerwall/balance"), "125");
}

TEST_F(SimulatedServicesTest, TheLoginWorksWhileGameTimeStandsStillAndIsRemembered) {
    std::vector<bool> shown;
    Get<SocialLogin>().Initialize(
        game.Life(), [] {},
        [&](bool isGameShown) {
            shown.push_back(isGameShown);
            // Game time stops while the login sheet is up, so the sheet has to appear and take
            // taps without it.
            engine::Clock::Current().SetTimeScale(isGameShown ? 1 : 0);
        });

    EXPECT_EQ(LogIn("cancel").accessToken, "");
    EXPECT_FALSE(Get<SocialLogin>().IsLoggedIn());
    EXPECT_EQ(QueryEmail(), "");

    const LoginResult result = LogIn("accept");
    // Both logins hide the game and show it again, the cancelled one too, which makes two pairs of
    // false and true.
    EXPECT_THAT(shown, ElementsAre(false, true, false, true));
    EXPECT_THAT(QueryEmail(), testing::HasSubstr(R"("email":"robin@example.com")"));

    const SimulatedSocialLogin nextRun(Get<engine::Device>(), Get<engine::Preferences>());
    EXPECT_TRUE(nextRun.IsLoggedIn());
    EXPECT_EQ(nextRun.AccessToken(), result.accessToken);
}

TEST_F(SimulatedServicesTest, AnInvitationShowsItsMessageAndIsAnswered) {
    std::string answer;
    Get<SocialLogin>().AppRequest(game.Life(), "Join me!", [&](const std::string& raw) { answer = raw; });
    game.WaitFor("invitationSheet");
    EXPECT_EQ(game.Text("invitationSheet/subject"), "Join me!");
    game.Tap("invitationSheet/accept");
    EXPECT_EQ(answer, R"({"cancelled":false})");
}

TEST_F(SimulatedServicesTest, TheRecordOfEventsKeepsOnlyTheLatest) {
    constexpr int kCapacity = EventRecord<Attribution::Parameters>::kCapacity;
    Get<Attribution>().SendEvent("first");
    // Together with the first event this sends one more than the record holds, so exactly the
    // oldest has to go.
    for (int sent = 0; sent < kCapacity; ++sent) {
        Get<Attribution>().SendEvent("later");
    }
    EXPECT_EQ(Get<SimulatedAttribution>().Events().Count("first"), 0);
    EXPECT_EQ(Get<SimulatedAttribution>().Events().Count("later"), kCapacity);
}

}  // namespace
}  // namespace platform
