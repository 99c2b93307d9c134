/*
 * Drives the client against the local test backend and checks what it sends, what it keeps and
 * which callbacks run. A call is started, its answer comes back through the dispatcher, and Settle
 * lets the calls finish before a test looks; Settle with a number leaves that many outstanding.
 * The backend's treatments, such as failing, holding or losing an answer, set up the endings. A
 * callback is bound to a lifetime, and also to the account its call was sent for unless that
 * lifetime is wrapped in AcrossLogins.
 */
#include <gmock/gmock.h>

#include "core/PurchaseData.h"
#include "core/gateway/GatewayFixture.h"

namespace core {
namespace {

namespace rpc = backend::rpc;
using testing::ElementsAre;
using testing::IsEmpty;

struct Gateway : test::GatewayFixture {
    engine::Action CountFailure() {
        return [this] { ++failures; };
    }

    int failures = 0;
};

// Takes whatever arguments a callback gets, so it fits the success and the failure side of the
// calls below. It marks the test as failed and lets it go on.
const auto kNeverCalled = [](const auto&...) { ADD_FAILURE() << "The callback ran"; };

TEST_F(Gateway, TheFourLoginsDifferInTheirCredentialsAndLogNoneOfThem) {
    dispatcher.RunInBackground([this] { client.InitServices(); });
    Settle();
    client.TryLogin(life, {}, CountFailure());
    Settle();
    client.TryLoginFB(life, "social-secret", {}, CountFailure());
    Settle();
    client.MergeToFB(life, "social-secret", {}, CountFailure());
    Settle();
    client.MergeToGuest(life, "social-secret", {}, CountFailure());
    Settle();
    // The balance call is only there to be recorded: its request holds the token that the log is
    // searched for below.
    server.Fail(rpc::kGetBalance);
    client.GetBalance(life, kNeverCalled);
    Settle();

    const std::string guest = fmt::format(R"(deviceId: "{}" )", device.Id());
    const std::string social = R"(fbToken: "social-secret" )";
    const std::string build = fmt::format(R"(version: "{}" os: 1)", engine::Device::AppVersion());
    // A guest sends the device id, a social login the social token alone, and a merge both; only
    // main tells the two merges apart.
    EXPECT_THAT(server.CallTexts(rpc::kLogin),
                ElementsAre(guest + "main: 1 " + build, social + build, guest + social + "main: 1 " + build,
                            guest + social + "main: 2 " + build));
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(attribution.Events().Count("af_login"), 4);
    EXPECT_TRUE(log.Has(fmt::format("CURRENT USER ID -> {}", server.PlayerId())));

    const std::string token = server.Calls<balance::RequestGetBalanceDto>(rpc::kGetBalance).at(0).accesstoken();
    EXPECT_FALSE(log.Has(token) || log.Has("social-secret") || log.Has(device.Id()));
}

TEST_F(Gateway, AFailedLoginOrOneWithoutAProfileKeepsThePlayerAndOnlyAFailedMergeIsLogged) {
    const auth::Profile profile = LogIn();
    server.Fail(rpc::kLogin);
    client.TryLogin(life, kNeverCalled, CountFailure());
    Settle();
    client.TryLoginFB(life, "social", kNeverCalled, CountFailure());
    Settle();
    // It has a token but no profile, so it must count as failed; had the client kept that token,
    // the balance call below would be refused.
    auth::ResponseLogin withoutProfile;
    withoutProfile.set_accesstoken("a token of nobody");
    server.Answer(rpc::kLogin, withoutProfile);
    client.TryLogin(life, kNeverCalled, CountFailure());
    Settle();
    // Takes the place of the made-up answer, so that the merges fail too.
    server.Fail(rpc::kLogin);
    EXPECT_THAT(log.Problems(), IsEmpty());

    client.MergeToFB(life, "social", kNeverCalled, CountFailure());
    Settle();
    client.MergeToGuest(life, "social", kNeverCalled, CountFailure());
    Settle();
    EXPECT_EQ(log.Count("Unhandled error"), 2);

    int coins = 0;
    client.GetBalance(life, [&](const auto& balances) { coins = balances.balancecoin(); });
    Settle();
    EXPECT_EQ(coins, profile.balancecoin()) << "with the token of the player's own login";
    EXPECT_EQ(failures, 5);
    EXPECT_EQ(attribution.Events().Count("af_login"), 1);
}

TEST_F(Gateway, ALoginFailsBeforeTheServicesAreBuiltWithoutAProfileOrInItsCallback) {
    client.TryLogin(life, kNeverCalled, CountFailure());
    // No Settle comes before this, so the failure is told at once, within the call.
    EXPECT_EQ(failures, 1);

    client.InitServices();
    server.Answer(rpc::kLogin, auth::ResponseLogin());
    client.TryLogin(life, kNeverCalled, CountFailure());
    Settle();
    // No account is in yet, so this fails without reaching the backend; the list of methods below
    // holds the two logins alone.
    client.GetMainWords(life, 1, kNeverCalled, CountFailure());
    EXPECT_EQ(failures, 3);

    server.Heal();
    // An exception in the success callback ends the login as a failure, and it is not counted as
    // an af_login event.
    client.TryLoginFB(
        life, "social", [](const auto&) { throw std::runtime_error("The callback broke"); }, CountFailure());
    Settle();
    EXPECT_EQ(failures, 4);
    EXPECT_THAT(server.Methods(), ElementsAre(rpc::kLogin, rpc::kLogin));
    EXPECT_THAT(attribution.Events().Names(), IsEmpty());
}

TEST_F(Gateway, ALoginCountsEvenIfItsCallerHasGone) {
    client.InitServices();
    client.TryLogin(life, kNeverCalled, kNeverCalled);
    // Ended before Settle lets the answer in, so neither callback may run, while the client still
    // stores the balances and reports the login.
    life.End();
    Settle();

    EXPECT_EQ(client.GetBalanceFromType(TypeCurrency::COIN_CURRENCY), server.PlayerBooks().balances.coins);
    EXPECT_EQ(attribution.Events().Count("af_login"), 1);
}

TEST_F(Gateway, TheBalancesOfTheLoginAreReadWithoutACall) {
    server.Seed([](backend::Books& books) {
        // A different number for each balance, so that a mix-up of two would show.
        books.balances = {.cash = 1, .coins = 2, .hearts = 13, .geniusPoints = 4, .wands = 5};
    });
    LogIn();

    EXPECT_EQ(client.GetBalanceFromType(TypeCurrency::REAL_CURRENCY), 1);
    EXPECT_EQ(client.GetBalanceFromType(TypeCurrency::COIN_CURRENCY), 2);
    EXPECT_EQ(client.GetBalanceFromType(TypeCurrency::HEART_CURRENCY), 13);
    EXPECT_EQ(client.GetBalanceFromType(TypeCurrency::GP_CURRENCY), 4);
    // Wands are 5 in the books, yet this lookup does not know them: it returns 0 and logs the
    // problem.
    EXPECT_EQ(client.GetBalanceFromType(TypeCurrency::BOOSTER_WAND), 0);
    EXPECT_THAT(log.Problems(), ElementsAre(testing::HasSubstr("NOT FOUND CURRENCY TYPE")));
}

TEST_F(Gateway, TheTutorialStepComesBackAsItWasSet) {
    LogIn();
    int step = 0;
    // The value is read inside the callback of the write, so the read is sent after the write was
    // answered.
    client.SetTutorialValueAsync(
        life, 3, [&](const auto&) { client.GetTutorialValueAsync(life, [&](int stored) { step = stored; }); });
    Settle();
    EXPECT_EQ(step, 3);
}

TEST_F(Gateway, ShortWordsAndPurchasesWithoutATokenAreNotSent) {
    LogIn();
    // Blanks do not count, and length is in characters and not bytes: ÉÉ is two letters but four
    // bytes in UTF-8. These words are dropped without a callback, unlike the purchase below, which
    // reports a failure.
    for (const char* word : {"", "AT", " \t  ", "ÉÉ"}) {
        client.CheckWord(life, word, 1, kNeverCalled, kNeverCalled);
    }
    client.VerifyInApp(life, {"", "pack", "receipt"}, kNeverCalled, kNeverCalled, CountFailure());
    Settle();

    EXPECT_EQ(server.CallCount(), 0);
    EXPECT_EQ(failures, 1);
}

TEST_F(Gateway, TheThreeTablesAreAskedForUntilOneAnswerHasComeAndOutliveALogin) {
    LogIn();
    const auto askForTables = [this] {
        client.GetTiersSettings();
        client.GetSettings();
        client.GetDailyRewardInfo(life, {});
        Settle();
    };
    server.Fail(backend::TestBackend::kAnyMethod);
    askForTables();
    server.Heal();
    askForTables();
    // Three calls that failed and three that were asked again: a failure is not kept as the
    // answer.
    EXPECT_EQ(server.CallCount(), 6);

    client.TryLoginFB(life, "social", {}, kNeverCalled);
    Settle();
    int days = 0;
    // Without a Settle before the check, days can only be filled from the kept table, within the
    // call.
    client.GetDailyRewardInfo(life, [&](const auto& table) { days = table.rewards_size(); });
    EXPECT_GT(days, 0);
    EXPECT_TRUE(client.GetTiersSettings().IsDone());
    EXPECT_TRUE(client.GetSettings().IsDone());
    EXPECT_EQ(dispatcher.Outstanding(), 0);
}

TEST_F(Gateway, TiersAreSortedByIdAndEqualOnesKeepTheirOrder) {
    LogIn();
    geniusPoints::TiersResponse unsorted;
    // Sorting gives 1a, 2b, 2c, 3d. A sort that is not stable could swap b and c and read acbd.
    for (const auto& [id, name] : {std::pair(3, "d"), {2, "b"}, {1, "a"}, {2, "c"}}) {
        geniusPoints::Tier& tier = *unsorted.add_entities();
        tier.set_id(id);
        tier.set_name(name);
    }
    server.Answer(rpc::kGetTiers, unsorted);

    std::string names;
    client.GetTiersSettings().Then(life, [&](const geniusPoints::TiersResponse& tiers) {
        for (const auto& tier : tiers.entities()) {
            names += tier.name();
        }
    });
    Settle();
    EXPECT_EQ(names, "abcd");
}

TEST_F(Gateway, TheNewestDailyRewardAnswersAreStoredBeforeTheCallbackAndSurviveAFailure) {
    LogIn();
    EXPECT_FALSE(client.DailyRewardsProgres() || client.DailyRewardsData() || client.DailyRewardsInfo());
    std::vector<bool> available;
    // The callback reads the stored answer and not its argument, which shows that storing comes
    // first.
    const auto readProgress = [&] {
        client.GetDailyRewardProgress(
            life, [&](const auto&) { available.push_back(client.DailyRewardsProgres().value().isavailableprize()); });
        Settle();
    };
    readProgress();
    client.GetDailyReward(life, {});
    Settle();
    readProgress();
    server.Fail(rpc::kCollectDailyReward);
    client.GetDailyReward(life, kNeverCalled);
    Settle();

    EXPECT_THAT(available, ElementsAre(true, false));
    EXPECT_GT(client.DailyRewardsData().value().prize().amount(), 0);
}

TEST_F(Gateway, CallsInFlightEndInAnyOrderAndLetGoOfTheirCallbacks) {
    LogIn();
    server.Hold(rpc::kSetTutorial);
    const auto captured = std::make_shared<int>();
    std::vector<int> answered;
    for (const int step : {1, 2}) {
        client.SetTutorialValueAsync(
            life, step, [&, step, captured](const auto&) { answered.push_back(step); }, [captured] {});
        // Waiting here fixes the order of arrival, so that index 1 below is the call for step 2.
        ASSERT_TRUE(server.WaitForCalls(rpc::kSetTutorial, step));
    }
    EXPECT_EQ(dispatcher.Outstanding(), 2);

    server.ReleaseOne(1);
    Settle(1);
    server.ReleaseOne();
    Settle();
    EXPECT_THAT(answered, ElementsAre(2, 1));
    // Both callbacks of each call held a copy; a count of 1 means that all of them have been
    // destroyed.
    EXPECT_EQ(captured.use_count(), 1);
}

// A screen hears only the account that its call was sent for, whenever it is in; the keeper of the books hears its
// account's answers whoever is in, and a login into the same account again ends nothing.
TEST_F(Gateway, AnAnswerToAnEarlierAccountComesToNoScreenButStillToItsBooks) {
    LogIn();
    std::vector<std::string> heard;
    const auto hear = [&heard](std::string what) { return [&heard, what](const auto&...) { heard.push_back(what); }; };
    const auto askAndLogIn = [&](const std::function<void()>& logIn) {
        client.GetBalance(life, hear("screen answered"), hear("screen failed"));
        client.GetBalance(AcrossLogins(life), hear("books answered"), hear("books failed"));
        // Both calls have to arrive before the login, so that they belong to the account that was
        // in when they were sent.
        EXPECT_TRUE(server.WaitForCalls(rpc::kGetBalance, 2));
        logIn();
        // Lets the login finish while the two held calls stay outstanding.
        Settle(2);
    };

    server.Hold(rpc::kGetBalance);
    const engine::LifetimeRef guest = client.AccountLife();
    askAndLogIn([&] { client.TryLogin(life, [](const auto&) {}); });
    EXPECT_TRUE(guest.Alive()) << "A login into the same account ended its lifetime";
    server.ReleaseOne(0);
    // With the first one gone, the other has moved up to index 0.
    server.ReleaseOne(0);
    Settle();
    EXPECT_THAT(heard, testing::UnorderedElementsAre("screen answered", "books answered"));

    heard.clear();
    // Without this the two calls of the round before would satisfy the wait for two at once.
    server.ForgetCalls();
    askAndLogIn([&] { client.TryLoginFB(life, "social-token", [](const auto&) {}); });
    EXPECT_FALSE(guest.Alive());
    EXPECT_TRUE(client.AccountLife().Alive());
    server.ReleaseOne(0);
    server.ReleaseOne(0);
    Settle();
    EXPECT_THAT(heard, ElementsAre("books answered"));

    heard.clear();
    server.ForgetCalls();
    askAndLogIn([&] { client.TryLogin(life, [](const auto&) {}); });
    server.FailOne(0);
    server.FailOne(0);
    Settle();
    EXPECT_THAT(heard, ElementsAre("books failed"));

    // The guest's answers, landing once the guest is back after the social account, are the guest's again.
    heard.clear();
    server.ForgetCalls();
    askAndLogIn([&] {
        client.TryLoginFB(life, "social-token", [](const auto&) {});
        // The social login has to be finished before the guest logs in again, or the account might
        // not have changed in between.
        Settle(2);
        client.TryLogin(life, [](const auto&) {});
    });
    server.ReleaseOne(0);
    server.FailOne(0);
    Settle();
    EXPECT_THAT(heard, testing::UnorderedElementsAre("screen answered", "books failed"));
}

// A charge that the backend refused booked nothing; whatever else ends a call leaves its booking unknown, and so does
// a code that a backend sends for a call it may have gone some way through.
TEST_F(Gateway, OnlyTheCodesOfARefusalSayThatNothingWasBooked) {
    struct Ending {
        const char* code;
        int number;
        Failure failure;
    };
    // One row for each status code from 1 to 16, so none is left to a default. The name is used in
    // the failure message only; the number is what the backend sends.
    const Ending kEndings[] = {
        {"INVALID_ARGUMENT", 3, Failure::Refused},
        {"NOT_FOUND", 5, Failure::Refused},
        {"ALREADY_EXISTS", 6, Failure::Refused},
        {"PERMISSION_DENIED", 7, Failure::Refused},
        {"FAILED_PRECONDITION", 9, Failure::Refused},
        {"OUT_OF_RANGE", 11, Failure::Refused},
        {"UNIMPLEMENTED", 12, Failure::Refused},
        {"UNAUTHENTICATED", 16, Failure::Refused},
        {"CANCELLED", 1, Failure::Unknown},
        {"UNKNOWN", 2, Failure::Unknown},
        {"DEADLINE_EXCEEDED", 4, Failure::Unknown},
        {"RESOURCE_EXHAUSTED", 8, Failure::Unknown},
        {"ABORTED", 10, Failure::Unknown},
        {"INTERNAL", 13, Failure::Unknown},
        {"UNAVAILABLE", 14, Failure::Unknown},
        {"DATA_LOSS", 15, Failure::Unknown},
    };
    LogIn();
    for (const Ending& ending : kEndings) {
        server.Fail(rpc::kUpdateBalance, static_cast<backend::Status>(ending.number));
        std::vector<Failure> heard;
        client.UpdateBalance(life, TypeCurrency::COIN_CURRENCY, TypeBalance::REDUCE, 1, kNeverCalled,
                             [&](Failure failure) { heard.push_back(failure); });
        Settle();
        EXPECT_THAT(heard, ElementsAre(ending.failure)) << ending.code;
    }
}

// The local backend refuses what it cannot book; an answer that is lost after the booking, or that its callback could
// not take, is no refusal. A caller that does not ask which it was is told all the same.
TEST_F(Gateway, TheBackendsOwnRefusalsAreRefusalsAndALostOrBrokenAnswerIsNot) {
    // From the start and after each call the coins are 10, 10, 10, 9, 8, 8: the overdraft and the
    // in-app booking are refused, the lost answer and the broken callback are booked, and the last
    // 9 is more than the 8 left.
    server.Seed([](backend::Books& books) { books.balances.coins = 10; });
    LogIn();
    std::vector<Failure> heard;
    const auto hear = [&](Failure failure) { heard.push_back(failure); };
    const auto breaks = [](const auto&) { throw std::runtime_error("The callback broke"); };
    client.UpdateBalance(life, TypeCurrency::COIN_CURRENCY, TypeBalance::REDUCE, 11, kNeverCalled, hear);
    Settle();
    client.UpdateBalance(life, TypeCurrency::COIN_CURRENCY, TypeBalance::PER_IN_APP, 5, kNeverCalled, hear);
    Settle();
    EXPECT_EQ(server.PlayerBooks().balances.coins, 10);
    server.LoseAnswer(rpc::kUpdateBalance);
    client.UpdateBalance(life, TypeCurrency::COIN_CURRENCY, TypeBalance::REDUCE, 1, kNeverCalled, hear);
    Settle();
    server.Heal();
    client.UpdateBalance(life, TypeCurrency::COIN_CURRENCY, TypeBalance::REDUCE, 1, breaks, hear);
    Settle();
    client.UpdateBalance(life, TypeCurrency::COIN_CURRENCY, TypeBalance::REDUCE, 9, kNeverCalled, CountFailure());
    Settle();

    EXPECT_THAT(heard, ElementsAre(Failure::Refused, Failure::Refused, Failure::Unknown, Failure::Unknown));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(server.PlayerBooks().balances.coins, 8);
    // All five calls are logged, including the two that the backend booked.
    EXPECT_EQ(log.Count("Unhandled error"), 5);
}

// A token that the backend holds already was booked before, in another name: that is an answer, which moves no balance
// of this account. Every other refusal, and whatever leaves the booking unknown, is a failure as before.
TEST_F(Gateway, APurchaseThatTheBackendHoldsAlreadyIsNoFailure) {
    const struct {
        backend::Status status;
        const char* heard;
        bool inDoubt;
    } kEndings[] = {
        {backend::Status::AlreadyExists, "booked before", false},
        {backend::Status::InvalidArgument, "refused", true},
        {backend::Status::Unauthenticated, "refused", true},
        {backend::Status::Unavailable, "unknown", true},
    };
    LogIn();
    int inDoubt = 0;
    // Raised here for refusals too, and left out only when the token was booked before.
    client.OnBalancesInDoubt().Subscribe(life, [&] { ++inDoubt; });
    for (const auto& ending : kEndings) {
        SCOPED_TRACE(static_cast<int>(ending.status));
        server.Fail(rpc::kVerifyInApp, ending.status);
        std::vector<std::string> heard;
        // Both counters run on through the loop, so each round compares with its own start.
        const int errors = log.Count("Unhandled error");
        const int doubts = inDoubt;
        client.VerifyInApp(
            life, {"paid", "pack", "receipt"}, kNeverCalled, [&] { heard.emplace_back("booked before"); },
            [&](Failure failure) { heard.emplace_back(failure == Failure::Refused ? "refused" : "unknown"); });
        Settle();
        EXPECT_THAT(heard, ElementsAre(ending.heard));
        EXPECT_EQ(inDoubt - doubts, ending.inDoubt ? 1 : 0);
        EXPECT_EQ(log.Count("Unhandled error") - errors, ending.inDoubt ? 1 : 0);
    }
}

TEST_F(Gateway, QuittingDoesNotWaitForAHangingCall) {
    server.Hold(rpc::kLogin);
    {
        // Destroyed at the end of this block while both logins are still held, and neither
        // callback may run.
        Client quitting(LocalEndpoints(), device, attribution);
        quitting.InitServices();
        quitting.TryLogin(life, kNeverCalled, kNeverCalled);
        quitting.MergeToFB(life, "social", kNeverCalled, kNeverCalled);
        ASSERT_TRUE(server.WaitForCalls(rpc::kLogin, 2));
    }
    Settle();
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(Gateway, AProxyInTheEnvironmentDoesNotCaptureLoopbackCalls) {
    // The exception list names another host only, so the environment asks for loopback calls to go
    // through the proxy, and the login works only if the client does not follow it.
    qputenv("grpc_proxy", "http://127.0.0.1:1");
    qputenv("no_grpc_proxy", "example.org");
    EXPECT_GT(LogIn().id(), 0);
    // The environment belongs to the whole process and would reach the tests that run later.
    qunsetenv("grpc_proxy");
    qunsetenv("no_grpc_proxy");
}

TEST(Endpoints, TheStandardOnesGiveEachPackageItsPortOnAnyKindOfHost) {
    int port = 8081;
    // The ports follow the order of this list: auth has 8081, balance 8082, and so on to crossword
    // at 8087.
    for (const char* package :
         {"auth", "balance", "scratchCard", "geniusPoints", "schedule", "dailyReward", "crossword"}) {
        EXPECT_EQ(Endpoints::Standard("example.org").Target(package), fmt::format("example.org:{}", port++));
    }
    EXPECT_EQ(Endpoints::Standard("::1").Target("auth"), "[::1]:8081");
    EXPECT_TRUE(Endpoints::Standard("localhost").IsLoopback());
    // A name that merely begins like a loopback address is not one.
    EXPECT_FALSE(Endpoints::Standard("127.example.org").IsLoopback());
}

}  // namespace
}  // namespace core
