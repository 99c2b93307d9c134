/*
 * Checks how many hearts may have grown between two readings, and the journal that keeps money
 * records across runs and accounts. The growth cases are a table run through one parameterized
 * test. The journal tests log accounts in through the player, write records and move them through
 * their stages, and then restart the journal over the same folder. Which account is in decides
 * what Keys shows and which records a login hands to the settlers.
 */
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/gateway/GatewayFixture.h"
#include "core/player/HeartPurchase.h"
#include "platform/simulated/SimulatedPush.h"

namespace {

using testing::ElementsAre;

using namespace std::chrono_literals;
using core::HeartsSeen;

constexpr engine::UtcTime kNoon{std::chrono::sys_days(std::chrono::year(2025) / 3 / 14) + 12h};

// The expected number is an upper bound: the most hearts that could have grown, which may be more
// than the difference between the two readings.
struct GrowthCase {
    const char* name;
    HeartsSeen before;
    HeartsSeen after;
    int mostGrown;
};

// A reading taken `since` noon on the backend's clock.
HeartsSeen Seen(int hearts, int remaining, std::optional<std::chrono::milliseconds> since, int maxHearts = 10) {
    // Without `since` the reading carries no backend time, and a maxHearts of 0 stands for an
    // unknown maximum.
    return {.hearts = hearts,
            .maxHearts = maxHearts,
            .remainingSeconds = remaining,
            .backendTime = since ? std::optional(kNoon + *since) : std::nullopt};
}

// With 11 s shown and 10.5 s gone, one heart still counts, since a countdown rounded up may have
// had just over 10 s left. With 100 s left at first and 90 s left after 310 s, hearts due at 100,
// 200 and 300 s fit, so three count though the reading rose by one. Where the times tell nothing,
// the bound is all that was missing, 10 - 3 = 7.
const GrowthCase kGrowthCases[] = {
    {"NothingIsDueWithinTheSpan", Seen(3, 100, 0s), Seen(4, 90, 10s), 0},
    {"ARoundedUpCountdownMayHaveBeenDueASecondSooner", Seen(3, 11, 0s), Seen(4, 1, 10'500ms), 1},
    {"WholePeriodsGoneRoundUnseenAreCounted", Seen(3, 100, 0s), Seen(4, 90, 310s), 3},
    {"ALongAbsenceFillsUpToTheMaximum", Seen(3, 60, 0s), Seen(10, 0, 86400s), 7},
    {"WithoutTheBackendsTimeEveryMissingHeartMayHaveGrown", Seen(3, 100, std::nullopt), Seen(4, 90, 10s), 7},
    {"ABackendClockThatWentBackTellsNothing", Seen(3, 100, 10s), Seen(4, 90, 0s), 7},
    {"NoCountdownBelowTheMaximumTellsNothing", Seen(3, 0, 0s), Seen(4, 0, 10s), 7},
    {"NothingGrowsWhileFull", Seen(10, 0, 0s), Seen(11, 0, 3600s), 0},
    {"AnUnknownMaximumHoldsNothingBack", Seen(3, 100, 0s, 0), Seen(4, 90, 10s, 0), std::numeric_limits<int>::max()},
};

class HeartsGrown : public testing::TestWithParam<GrowthCase> {};

TEST_P(HeartsGrown, NeverCountsShort) {
    const GrowthCase& growth = GetParam();
    EXPECT_EQ(core::MostHeartsGrown(growth.before, growth.after), growth.mostGrown);
}

// The names become part of the test names, so each must be unique and hold nothing but letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Readings, HeartsGrown, testing::ValuesIn(kGrowthCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A text with an offset is brought to UTC, so 13:00:10+01:00 is ten seconds past noon. One without
// a zone is refused rather than taken for UTC.
TEST(HeartsGrown, TheBackendsTimeIsReadInUtcOnly) {
    EXPECT_EQ(core::BackendTime("2025-03-14T12:00:10.250Z"), kNoon + 10'250ms);
    EXPECT_EQ(core::BackendTime("2025-03-14T13:00:10+01:00"), kNoon + 10s);
    EXPECT_EQ(core::BackendTime("2025-03-14T12:00:10"), std::nullopt);
    EXPECT_EQ(core::BackendTime(""), std::nullopt);
    EXPECT_EQ(core::BackendTime("yesterday"), std::nullopt);
}

struct Journal : test::GatewayFixture {
    // The id alone makes this a login of another account as far as the journal is concerned; the
    // rest of the profile stays at its defaults.
    void LogInAs(int id) {
        auth::Profile profile;
        profile.set_id(id);
        player.SetProfileData(profile);
    }

    // The order is that of FindAll, and the tests rely on it. It is not the order of the keys: in
    // the damaged-record test "wand/3/1" comes before the "heart" written after it.
    std::vector<std::string> Keys(std::string_view prefix = "") const {
        std::vector<std::string> keys;
        for (const core::MoneyRecord& record : journal->FindAll(prefix)) {
            keys.push_back(record.key + ":" + record.stage);
        }
        return keys;
    }

    // As a new run finds it, once the last has ended.
    void Restart() {
        // The player is not rebuilt, so the account that was in stays in. Settlers belong to the
        // journal and have to be added again afterwards.
        journal.reset();
        preferences.reset();
        preferences = std::make_unique<engine::Preferences>(folder.Path());
        journal = std::make_unique<core::MoneyJournal>(*preferences, player);
    }

    // Members are built in this order, and it matters: the player takes push and the preferences,
    // and the journal takes the preferences and the player.
    platform::SimulatedPush push;
    std::unique_ptr<engine::Preferences> preferences = std::make_unique<engine::Preferences>(folder.Path());
    core::PlayerController player{client, push, *preferences};
    std::unique_ptr<core::MoneyJournal> journal = std::make_unique<core::MoneyJournal>(*preferences, player);
};

TEST_F(Journal, ARecordOutlastsARunAndKnowsALateAnswerForWhatItIs) {
    LogInAs(7);
    const core::MoneyRecord charged = journal->Write("heart", "charge", {{"price", 100}});
    // Writing the same key again replaces the record, so a late answer to the "charge" call finds
    // that its record is no longer the current one.
    const core::MoneyRecord owed = journal->Write("heart", "owed");
    journal->Write("payout/cash", "ticket", {{"amount", 500}, {"email", "ada@example.com"}});
    EXPECT_FALSE(journal->IsAt(charged));
    EXPECT_TRUE(journal->IsAt(owed));

    Restart();
    EXPECT_THAT(Keys(), ElementsAre("heart:owed", "payout/cash:ticket"));
    EXPECT_TRUE(journal->IsAt(owed));
    EXPECT_EQ(journal->Find("payout/cash")->Fact<std::string>("email"), "ada@example.com");
    EXPECT_EQ(journal->Find("payout/cash")->Fact<int>("amount"), 500);
    EXPECT_EQ(journal->Find("payout/cash")->Fact<int>("missing", -1), -1);

    // Settling has to reach the preferences as well, or the restart would bring the record back.
    journal->Settle(owed);
    Restart();
    EXPECT_THAT(Keys(), ElementsAre("payout/cash:ticket"));
}

// A login hands a road only what no call of this run has in hand: a second login in the run sends nothing twice. An
// answer settles the record of the account it was sent for, whoever is in by then.
TEST_F(Journal, EachAccountHasItsOwnRecordsAndEachRunHandsThemToTheirRoadsOnce) {
    std::vector<std::string> settled;
    const auto addSettler = [&] {
        // The prefix limits what this settler is handed: "payout/cash" matches, and the "heart"
        // record is not passed to it.
        journal->AddSettler("payout/", [&](const core::MoneyRecord& record) {
            settled.push_back(fmt::format("{} of {}", record.key, record.account));
        });
    };
    addSettler();
    LogInAs(7);
    const core::MoneyRecord sevens = journal->Write("payout/cash", "ticket");
    journal->Write("heart", "owed");

    LogInAs(8);
    EXPECT_THAT(Keys(), ElementsAre());
    const core::MoneyRecord eights = journal->Write("payout/cash", "ticket");
    // Each account counts its own attempts, so key, stage and attempt are the same here and the
    // account alone tells the two records apart.
    EXPECT_EQ(eights.attempt, sevens.attempt);
    EXPECT_TRUE(journal->IsAt(sevens)) << "an answer to the first account's call is still its own";
    // IsAt asks whether the record is still current in its own account, whoever is in. IsHere also
    // needs that account to be the one logged in.
    EXPECT_FALSE(journal->IsHere(sevens));
    EXPECT_TRUE(journal->IsAt(eights));
    journal->Settle(*journal->Find(7, "heart"));
    EXPECT_THAT(Keys(), ElementsAre("payout/cash:ticket")) << "the second account's own record is untouched";

    LogInAs(7);
    // Both records were written in this run and are still in hand, so coming back to account 7
    // hands over nothing.
    EXPECT_THAT(settled, ElementsAre());
    EXPECT_TRUE(journal->IsAt(sevens));
    EXPECT_TRUE(journal->IsHere(sevens));
    EXPECT_THAT(Keys("heart"), ElementsAre());

    Restart();
    addSettler();
    // Four logins, but two handovers: the second login of each account in this run finds its
    // record already handed out.
    LogInAs(7);
    LogInAs(8);
    LogInAs(7);
    LogInAs(8);
    EXPECT_THAT(settled, ElementsAre("payout/cash of 7", "payout/cash of 8"));
}

// What an answer moves on while another account is in waits for its own account's next login, in the same run too,
// and so does a record whose call has ended without settling it. A call still on its way keeps its record.
TEST_F(Journal, ARecordThatAnAnswerLeftOpenIsHandedAgainAtItsAccountsNextLogin) {
    std::vector<std::string> handed;
    // An empty prefix matches every key.
    journal->AddSettler("", [&](const core::MoneyRecord& record) {
        handed.push_back(fmt::format("{}:{} of {}", record.key, record.stage, record.account));
    });
    LogInAs(7);
    const core::MoneyRecord credit = journal->Write("video/1", "credit");
    const core::MoneyRecord check = journal->Write("points/3/CAT", "check");
    const core::MoneyRecord hanging = journal->Write("heart", "credit");
    journal->Sending(credit);
    journal->Sending(hanging);
    // Calls are counted for each record. This one is sent twice and lands once below, so one call
    // is still out and the login of account 7 must not hand the record over.
    journal->Sending(hanging);
    LogInAs(8);
    EXPECT_TRUE(journal->IsOut(7, "heart"));
    EXPECT_FALSE(journal->IsOut("heart")) << "another account's call blocks nothing of this one's";

    journal->Landed(credit);
    const core::MoneyRecord owed = journal->MoveOn(credit, "owed", {});
    EXPECT_EQ(owed.account, 7);
    EXPECT_THAT(Keys(), ElementsAre()) << "nothing is written in the account that is in";
    // No call was ever sent for this record; releasing it is enough to have it handed out at the
    // next login.
    journal->Release(check);
    journal->Landed(hanging);
    LogInAs(7);
    EXPECT_THAT(handed, ElementsAre("points/3/CAT:check of 7", "video/1:owed of 7"));
    EXPECT_TRUE(journal->IsOut("heart")) << "one of its two calls is still on its way";
}

TEST_F(Journal, ARecordCutThroughItsBodyKeepsItsKey) {
    LogInAs(7);
    journal->Write("heart", "owed", {{"price", 100}});
    const std::string whole = preferences->GetString("MoneyJournal.7").value();
    // The cut falls just before the price, so the JSON is left open. The key can still be told,
    // but the stage is empty and the attempt is 0.
    preferences->SetString("MoneyJournal.7", whole.substr(0, whole.find("100")));
    EXPECT_THAT(Keys(), ElementsAre("heart:"));
    EXPECT_EQ(journal->Find("heart")->attempt, 0) << "no answer awaited is taken for its own";
}

TEST_F(Journal, ADamagedRecordIsDroppedAndTheRestStillWork) {
    LogInAs(7);
    // A record that is a number has nothing to keep and is dropped. The other one has an
    // unreadable attempt but a readable stage, so it stays.
    preferences->SetString("MoneyJournal.7",
                           R"({"records": {"heart": 5, "wand/3/1": {"stage": "charge", "attempt": "x"}}})");
    EXPECT_THAT(Keys(), ElementsAre("wand/3/1:charge"));
    const core::MoneyRecord written = journal->Write("heart", "owed");
    EXPECT_TRUE(journal->IsAt(written));
    EXPECT_THAT(Keys(), ElementsAre("wand/3/1:charge", "heart:owed"));

    preferences->SetString("MoneyJournal.7", "not json");
    EXPECT_THAT(Keys(), ElementsAre());

    // Cut short by something outside the game: each record that ends before the cut is kept, and later writes go on
    // beyond the attempts of those kept.
    journal->Write("heart", "owed");
    // The amount is there to be searched for: cutting at 25000 breaks the payout's body and leaves
    // the heart's record, which stands before it, whole.
    const core::MoneyRecord payout = journal->Write("payout/cash", "sent", {{"amount", 25000}});
    const std::string whole = preferences->GetString("MoneyJournal.7").value();
    preferences->SetString("MoneyJournal.7", whole.substr(0, whole.find("25000")));
    EXPECT_THAT(Keys(), ElementsAre("payout/cash:", "heart:owed"));
    // The new record has the same key and stage as the payout written before the cut, so it needs
    // an attempt of its own. Otherwise an answer to the earlier call would settle it.
    EXPECT_GT(journal->Write("payout/cash", "sent").attempt, journal->Find("heart")->attempt);
    EXPECT_FALSE(journal->IsAt(payout));
    EXPECT_THAT(Keys(), ElementsAre("heart:owed", "payout/cash:sent"));

    // Counts that cannot simply be raised by one: the largest int, a negative number and one far
    // beyond int. After each of them two writes in a row must still get different attempts.
    for (const char* count : {"2147483647", "-3", "1e30"}) {
        preferences->SetString("MoneyJournal.7", fmt::format(R"({{"records": {{}}, "lastAttempt": {}}})", count));
        const core::MoneyRecord first = journal->Write("heart", "charge");
        const core::MoneyRecord next = journal->Write("heart", "owed");
        EXPECT_FALSE(journal->IsAt(first)) << count;
        EXPECT_TRUE(journal->IsAt(next)) << count;
    }
}

}  // namespace
