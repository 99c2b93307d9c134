/*
 * Drives the client's backend operations from one table and checks, for each row, the request that
 * reaches the local server, how often the caller is called back and whether a failure is logged.
 * Run starts a row with a fresh Caller, lets the engine settle and hands back the counts. The rows
 * share one client, server and log, so recorded calls are forgotten before each run and log lines
 * are counted as differences. The expected requests hold the token and id set by
 * LogInAsPlayerSeven, so a test that compares them must log in that way first.
 */
#include <gmock/gmock.h>

#include "core/PurchaseData.h"
#include "core/gateway/GatewayFixture.h"

namespace core {
namespace {

namespace rpc = backend::rpc;
using enum TypeCurrency;
using enum TypeBalance;

// The number of these lines tells the patterns apart. The log grows over the whole table, so a
// test compares the count before and after a run.
constexpr const char* kUnhandled = "Unhandled error";

// Counts how an operation has ended. It stands for a success callback of any kind.
struct Caller {
    // The lambda takes any number of arguments of any type, so one callback fits every row. It
    // holds a pointer to this Caller, which must neither move nor die before the operation has
    // ended.
    auto Done() {
        return [this](const auto&...) {
            // Counted before the throw, so a callback that breaks still shows up as one success
            // next to the failure it causes.
            ++successes;
            if (throws) {
                throw std::runtime_error("The callback broke");
            }
        };
    }
    engine::Action Failed() {
        return [this] { ++failures; };
    }
    // Brings an operation that returns a task down to the same two counters, so its rows can be
    // judged like those that take callbacks.
    template <class Answer>
    void Await(const engine::Task<Answer>& task) {
        task.Then(life, Done(), Failed());
    }

    Client& client;
    engine::LifetimeRef life;
    bool throws = false;
    int successes = 0;
    int failures = 0;
};

// What a failure leaves behind. Plain calls the failure callback once and logs kUnhandled once.
// CatchAll and Task call it once and log no such line. NoFailureCallback and NoCallbacks have
// nobody to tell, so only the log line remains; NoCallbacks does not report a success either. An
// operation that changes its way of failing needs another pattern in its row.
enum class Pattern { Plain, CatchAll, Task, NoFailureCallback, NoCallbacks };
using enum Pattern;

struct Operation {
    const char* name;
    const char* method;
    // In protobuf's text form, with the token "T" and the player 7.
    const char* request;
    Pattern pattern;
    void (*start)(Caller& c);
};

// clang-format off
const Operation kOperations[] = {
    {"SetTutorial", rpc::kSetTutorial, R"(accessToken: "T" userId: 7 step: 3)", Plain,
     [](Caller& c) { c.client.SetTutorialValueAsync(c.life, 3, c.Done(), c.Failed()); }},
    {"GetTutorial", rpc::kGetTutorial, R"(accessToken: "T")", Plain,
     [](Caller& c) { c.client.GetTutorialValueAsync(c.life, c.Done(), c.Failed()); }},
    {"CheckWord", rpc::kCheckBonusWord, R"(word: "CAT" accessToken: "T" level: 4)", Plain,
     [](Caller& c) { c.client.CheckWord(c.life, "CAT", 4, c.Done(), c.Failed()); }},
    {"CheckMainWord", rpc::kCheckMainWord, R"(word: "AT" accessToken: "T" level: 4 isLastWord: true)", Plain,
     [](Caller& c) { c.client.CheckMainWord(c.life, "AT", 4, true, c.Done(), c.Failed()); }},
    {"CheckDailyWord", rpc::kCheckDailyWord, R"(accessToken: "T" word: "CAT" tierLevel: 42 isLastWord: true)", Plain,
     [](Caller& c) { c.client.CheckDailyChallengeMainWord(c.life, "CAT", 42, true, c.Done(), c.Failed()); }},
    {"GetDailyWords", rpc::kGetWords, R"(accessToken: "T" targetId: 7 level: 42 type: 3)", Plain,
     [](Caller& c) { c.client.GetDailyChallengeMainWords(c.life, 42, c.Done(), c.Failed()); }},
    {"GetMainWords", rpc::kGetWords, R"(accessToken: "T" targetId: 7 level: 4 type: 1)", CatchAll,
     [](Caller& c) { c.client.GetMainWords(c.life, 4, c.Done(), c.Failed()); }},
    {"GetDictionary", rpc::kGetWords, R"(accessToken: "T" targetId: 7 type: 2)", Plain,
     [](Caller& c) { c.client.GetDictionary(c.life, c.Done(), c.Failed()); }},
    {"GetDictionaryByLevel", rpc::kGetWords, R"(accessToken: "T" targetId: 7 level: 4 type: 2)", Plain,
     [](Caller& c) { c.client.GetDictionaryByLevel(c.life, 4, c.Done(), c.Failed()); }},
    {"GetAdditionalLetter", rpc::kGetLetter, R"(accessToken: "T" level: 4 letters: "ACT")", CatchAll,
     [](Caller& c) { c.client.GetAdditionalLetter(c.life, 4, "ACT", c.Done(), c.Failed()); }},
    {"ChargeTrophy", rpc::kChargeTrophy, R"(accessToken: "T")", Plain,
     [](Caller& c) { c.client.ChargeTorphy(c.life, c.Done(), c.Failed()); }},
    {"GetTiers", rpc::kGetTiers, R"(accessToken: "T")", Task,
     [](Caller& c) { c.Await(c.client.GetTiersSettings()); }},
    {"GetUserTiers", rpc::kGetUserTier, R"(accessToken: "T")", Plain,
     [](Caller& c) { c.client.GetUserTiers(c.life, c.Done(), c.Failed()); }},
    {"StartLevel", rpc::kStartLevel, R"(level: 4 accessToken: "T")", CatchAll,
     [](Caller& c) { c.client.StartLevel(c.life, 4, c.Done(), c.Failed()); }},
    {"IncrementLevelCounter", rpc::kIncrementLevelCounter, R"(accessToken: "T")", Plain,
     [](Caller& c) { c.client.IncrementLevelCounter(c.life, c.Done(), c.Failed()); }},
    {"CreditTheHighestAmount", rpc::kUpdateBalance,
     R"(targetId: 7 amount: 2147483647 currencyConversable: 1 currency: 2 type: 1 accessToken: "T")", Plain,
     [](Caller& c) { c.client.UpdateBalance(c.life, COIN_CURRENCY, PER_LEVEL, INT_MAX, c.Done(), c.Failed()); }},
    {"Spend", rpc::kUpdateBalance,
     R"(targetId: 7 amount: 30 currencyConversable: 5 currency: 2 type: 11 accessToken: "T")", Plain,
     [](Caller& c) {
         // The method 2 and the address are passed here too, but the expected request has neither:
         // of the balance changes in this table only the CURRENCY_CONVERT carries them.
         c.client.UpdateBalance(c.life, COIN_CURRENCY, REDUCE, 30, GP_CURRENCY, 2, "a@b.c", c.Done(), c.Failed());
     }},
    {"Convert", rpc::kUpdateBalance,
     R"(targetId: 7 amount: 30 currencyConversable: 5 currency: 1 type: 10 email: "a@b.c" withdrawalMethod: 2 )"
     R"(accessToken: "T")", Plain,
     [](Caller& c) {
         c.client.UpdateBalance(c.life, REAL_CURRENCY, CURRENCY_CONVERT, 30, GP_CURRENCY, 2, "a@b.c", c.Done(),
                                c.Failed());
     }},
    {"GetBalance", rpc::kGetBalance, R"(accessToken: "T" targetId: 7)", Plain,
     [](Caller& c) { c.client.GetBalance(c.life, c.Done(), c.Failed()); }},
    {"CheckPiggyBank", rpc::kCheckPiggyBank, R"(accessToken: "T")", Plain,
     [](Caller& c) { c.client.CheckPiggyBank(c.life, c.Done(), c.Failed()); }},
    {"SmashPiggyBank", rpc::kSmashPiggyBank, R"(accessToken: "T")", Plain,
     [](Caller& c) { c.client.SmashPiggyBank(c.life, c.Done(), c.Failed()); }},
    {"GetHeartTime", rpc::kGetHeartTime, R"(accessToken: "T")", Plain,
     [](Caller& c) { c.client.GetGenerateHeartRemainingTime(c.life, c.Done(), c.Failed()); }},
    {"GetRate", rpc::kGetRate, R"(currencyConversable: 5 accessToken: "T")", Plain,
     [](Caller& c) { c.client.GetCurrencyRate(c.life, GP_CURRENCY, c.Done(), c.Failed()); }},
    {"GetRateAsTask", rpc::kGetRate, R"(currencyConversable: 5 accessToken: "T")", Task,
     [](Caller& c) { c.Await(c.client.GetCurrencyRateAsync(GP_CURRENCY)); }},
    {"CreateTicket", rpc::kCreateTicket,
     R"(targetId: 7 amount: -500 currency: 1 method: 2 email: "a@b.c" accessToken: "T")", Plain,
     [](Caller& c) { c.client.CreateCashOutTicket(c.life, REAL_CURRENCY, -500, 2, "a@b.c", c.Done(), c.Failed()); }},
    {"GetTickets", rpc::kGetTickets, R"(targetId: 7 accessToken: "T")", Task,
     [](Caller& c) { c.Await(c.client.GetRealMoneyTickets()); }},
    {"VerifyInApp", rpc::kVerifyInApp, R"(productId: "pack" purchaseToken: "paid" accessToken: "T" type: 1)", Plain,
     [](Caller& c) { c.client.VerifyInApp(c.life, {"paid", "pack", "receipt"}, c.Done(), nullptr, c.Failed()); }},
    {"GetSettings", rpc::kGetSettings, R"(accessToken: "T")", Task,
     [](Caller& c) { c.Await(c.client.GetSettings()); }},
    {"GetDailyCard", rpc::kGetDailyCard, R"(accessToken: "T")", Plain,
     [](Caller& c) { c.client.GetDailyScratchCard(c.life, c.Done(), c.Failed()); }},
    {"GetDailyCardAsTask", rpc::kGetDailyCard, R"(accessToken: "T")", Task,
     [](Caller& c) { c.Await(c.client.GetDailyScratchCard(c.life, {})); }},
    {"GetDailyCardCount", rpc::kGetDailyCardCount, R"(accessToken: "T" targetId: 7)", Plain,
     [](Caller& c) { c.client.GetDailyScratchCardCount(c.life, c.Done(), c.Failed()); }},
    {"GetLevelGift", rpc::kGetLevelGift, R"(accessToken: "T")", CatchAll,
     [](Caller& c) { c.client.GetScratchCard(c.life, c.Done(), c.Failed()); }},
    {"GetLevelGiftPlainly", rpc::kGetLevelGift, R"(accessToken: "T")", NoFailureCallback,
     [](Caller& c) { c.client.GetScratchCard(c.life, c.Done()); }},
    {"ConfirmCash", rpc::kConfirmCash, R"(accessToken: "T")", Plain,
     [](Caller& c) { c.client.ScratchConfirm(c.life, c.Done(), c.Failed()); }},
    {"CountInterstitial", rpc::kCountAd, R"(accessToken: "T")", NoCallbacks,
     [](Caller& c) { c.client.ScratchIncrementAdCounter(); }},
    {"CountRewardedVideo", rpc::kCountAd, R"(accessToken: "T" adType: REWARDED)", NoCallbacks,
     [](Caller& c) { c.client.ScratchIncrementRewardAdCounter(); }},
    {"GetAdRules", rpc::kGetAdRules, R"(accessToken: "T")", Plain,
     [](Caller& c) { c.client.GetAdShowSettings(c.life, c.Done(), c.Failed()); }},
    {"CollectDailyReward", rpc::kCollectDailyReward, R"(accessToken: "T")", Plain,
     [](Caller& c) { c.client.GetDailyReward(c.life, c.Done(), c.Failed()); }},
    {"GetDailyProgress", rpc::kGetDailyProgress, R"(accessToken: "T" targetId: 7)", Plain,
     [](Caller& c) { c.client.GetDailyRewardProgress(c.life, c.Done(), c.Failed()); }},
    {"GetDailyRewards", rpc::kGetDailyRewards, R"(accessToken: "T")", Plain,
     [](Caller& c) { c.client.GetDailyRewardInfo(c.life, c.Done(), c.Failed()); }},
};
// clang-format on

// Each test goes through the whole table.
struct GatewayOperations : test::GatewayFixture {
    // The answer has to be in place before LogIn, which sends the login and waits for it. LogIn
    // also forgets the recorded calls, so the login does not count among those of an operation.
    void LogInAsPlayerSeven() {
        auth::ResponseLogin login;
        login.set_accesstoken("T");
        login.add_user()->set_id(7);
        server.Answer(rpc::kLogin, login);
        LogIn();
    }

    // An empty message reads as an answer of any type.
    void AnswerEverything() { server.Answer(backend::TestBackend::kAnyMethod, auth::DefaultResponse()); }

    // Settle has to come before the return, because the callbacks write to the local caller
    // through a pointer. The calls are forgotten at the start and not at the end, so a test can
    // still look at what this run has sent.
    Caller Run(const Operation& operation, bool throws = false) {
        server.ForgetCalls();
        Caller caller{.client = client, .life = life, .throws = throws};
        operation.start(caller);
        Settle();
        return caller;
    }

    // With inCallback the test must have set up good answers, and the success callback itself
    // throws: one success is counted, and then the failure follows the row's pattern. For a Plain
    // row that makes 1 success, 1 failure and 1 new log line; without inCallback it makes 0, 1 and
    // 1.
    void ExpectFailureByItsPattern(const Operation& operation, bool inCallback = false) {
        SCOPED_TRACE(operation.name);
        const Pattern pattern = operation.pattern;
        const int loggedBefore = log.Count(kUnhandled);

        const Caller caller = Run(operation, inCallback);

        EXPECT_EQ(caller.successes, inCallback ? 1 : 0);
        EXPECT_EQ(caller.failures, pattern == NoFailureCallback || pattern == NoCallbacks ? 0 : 1);
        EXPECT_EQ(log.Count(kUnhandled) - loggedBefore, pattern == CatchAll || pattern == Task ? 0 : 1);
    }
};

TEST_F(GatewayOperations, EachSendsExactlyItsRequestAndReportsTheAnswerOnce) {
    LogInAsPlayerSeven();
    AnswerEverything();
    for (const Operation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        const Caller caller = Run(operation);

        // A single entry in ElementsAre also rules out a repeated call and a call to another
        // method on the way.
        EXPECT_THAT(server.Methods(), testing::ElementsAre(operation.method));
        EXPECT_THAT(server.CallTexts(operation.method), testing::ElementsAre(operation.request));
        EXPECT_EQ(caller.successes, operation.pattern == NoCallbacks ? 0 : 1);
        EXPECT_EQ(caller.failures, 0);
    }
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
    // CreateTicket leaves its currency, amount and method in the log, but the address must not get
    // there from any row.
    EXPECT_TRUE(log.Has("Currency REAL_CURRENCY amount -500 method 2"));
    EXPECT_FALSE(log.Has("a@b.c"));
}

TEST_F(GatewayOperations, AFailedCallFollowsItsPatternAndIsNotRepeated) {
    LogInAsPlayerSeven();
    // Set once for the whole table, so each method keeps failing. A count of 1 after a run shows
    // that the client did not retry.
    server.Fail(backend::TestBackend::kAnyMethod);
    for (const Operation& operation : kOperations) {
        ExpectFailureByItsPattern(operation);
        EXPECT_EQ(server.CallCount(), 1) << operation.name;
    }
}

TEST_F(GatewayOperations, BeforeALoginEachFailsByItsPatternAndSendsNothing) {
    // The services exist, but nobody has logged in. The failure has to arise in the client, before
    // a call goes out, and still end as the row's pattern says.
    client.InitServices();
    for (const Operation& operation : kOperations) {
        ExpectFailureByItsPattern(operation);
        EXPECT_EQ(server.CallCount(), 0) << operation.name;
    }
}

TEST_F(GatewayOperations, ASuccessCallbackThatThrowsIsAFailure) {
    LogInAsPlayerSeven();
    AnswerEverything();
    for (const Operation& operation : kOperations) {
        // A NoCallbacks row has no callback that could throw, and in a Task row the callback
        // belongs to Then and not to the operation.
        if (operation.pattern != Task && operation.pattern != NoCallbacks) {
            ExpectFailureByItsPattern(operation, true);
        }
    }
}

// The reason gives a change its direction, and the absolute value of the lowest amount does not fit.
TEST_F(GatewayOperations, ANegativeChangeOfABalanceFailsAndSendsNothing) {
    LogInAsPlayerSeven();
    AnswerEverything();
    // INT_MIN has the absolute value 2147483648, one above INT_MAX. The two small amounts show
    // that the sign alone is enough for a refusal.
    for (const auto& [amount, type] : {std::pair{INT_MIN, PER_LEVEL}, {-30, REDUCE}, {-1, CURRENCY_CONVERT}}) {
        server.ForgetCalls();
        const int loggedBefore = log.Count(kUnhandled);
        Caller caller{.client = client, .life = life};
        client.UpdateBalance(life, COIN_CURRENCY, type, amount, caller.Done(), caller.Failed());
        Settle();
        EXPECT_EQ(caller.successes, 0) << amount;
        EXPECT_EQ(caller.failures, 1) << amount;
        EXPECT_EQ(log.Count(kUnhandled) - loggedBefore, 1) << amount;
        EXPECT_EQ(server.CallCount(), 0) << amount;
    }
}

TEST_F(GatewayOperations, ForACallerThatIsGoneEachIsStillSentButCallsNothing) {
    LogInAsPlayerSeven();
    AnswerEverything();
    // Ended only after the login, whose own callbacks hang on the same lifetime.
    life.End();
    for (const Operation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        const Caller caller = Run(operation);

        EXPECT_EQ(server.CallCount(operation.method), 1);
        EXPECT_EQ(caller.successes + caller.failures, 0);
    }
    // The client's own daily reward data has to be filled even though no caller was left to be
    // told.
    EXPECT_TRUE(client.DailyRewardsInfo() && client.DailyRewardsData() && client.DailyRewardsProgres());
}

}  // namespace
}  // namespace core
