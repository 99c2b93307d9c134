/*
 * Checks what is reported to the push and attribution services at the start of a run and during
 * the player's first session, by reading the events and log lines the simulated services leave
 * behind.
 */
#include "core/services/ServicesFixture.h"
#include "platform/simulated/SimulatedAttribution.h"
#include "platform/simulated/SimulatedPush.h"

namespace core {
namespace {

using platform::SimulatedPush;

struct ReportingTest : test::ServicesFixture {
    int SessionEvents() { return Get<platform::SimulatedAttribution>().Events().Count("af_first_game_session"); }
};

TEST_F(ReportingTest, PushAsksForPermissionOnlyWhereThereIsNoStatus) {
    // A status saying "disabled" is still an answer, so the player is not asked again; only an
    // absent status leads to the request.
    Get<SimulatedPush>().script.status = platform::NotificationStatus{.enabled = false};
    Get<SimulatedPush>().SetIntTag("Level", 3);
    game.Settle();
    EXPECT_TRUE(game.Log().Has("Notification status enabled: False"));
    EXPECT_TRUE(game.Log().Has(R"(Tags: {"Level":3})"));
    EXPECT_EQ(Get<SimulatedPush>().Events().Count("inlineInApp"), 0);

    Restart();
    // Set after Restart, because the new run has its own push service with its own script.
    Get<SimulatedPush>().script.status.reset();
    game.Settle();
    const platform::PushValues request{{"identifier", "enable_push_notifications"}};
    EXPECT_THAT(Get<SimulatedPush>().Events().Named("inlineInApp"), testing::ElementsAre(request));
    EXPECT_FALSE(game.Log().Has(SimulatedPush::kToken));
    EXPECT_FALSE(game.Log().Has(SimulatedPush::kHardwareId));
}

TEST_F(ReportingTest, OnlyTheFirstSessionIsReportedAndOnlyForTwentyMinutes) {
    // The first event comes at 2 s and then one every 20 s: the 60th falls at 2 + 59 x 20 = 1182
    // s, and none follow.
    for (const auto& [time, events] : {std::pair(1s, 0), {2s, 1}, {1181s, 59}, {1182s, 60}, {1300s, 60}}) {
        while (engine::Clock::Current().Now() < time) {
            Skip(1s);
        }
        EXPECT_EQ(SessionEvents(), events) << time.count();
    }

    // Saved settings mark the player as having played before, so the next run reports no first
    // session.
    Get<PlayerController>().SaveSettingsData({});
    Restart();
    Skip(1min);
    EXPECT_EQ(SessionEvents(), 0);
}

}  // namespace
}  // namespace core
