/*
 * Sends the backend calls that it must turn down and checks the status of each answer. The tests
 * vary in turn the token, the account asked for, the method, the port and the values in the
 * request. Requests are written as protobuf text, and the player's own token stands unless the
 * text names another. The last test also compares the player's books with a snapshot after each
 * call.
 */
#include <limits>

#include "backend/Caller.h"

namespace backend {
namespace {

using Refusals = BackendFixture;

TEST_F(Refusals, EveryCallButTheLoginNeedsAKnownToken) {
    // The login is left out because it is the call that hands out tokens.
    for (const char* method :
         {rpc::kSetTutorial,     rpc::kGetTutorial,       rpc::kStartLevel,        rpc::kIncrementLevelCounter,
          rpc::kCheckBonusWord,  rpc::kCheckMainWord,     rpc::kCheckDailyWord,    rpc::kGetWords,
          rpc::kGetLetter,       rpc::kGetTiers,          rpc::kGetUserTier,       rpc::kChargeTrophy,
          rpc::kGetBalance,      rpc::kUpdateBalance,     rpc::kGetHeartTime,      rpc::kCheckPiggyBank,
          rpc::kSmashPiggyBank,  rpc::kVerifyInApp,       rpc::kGetSettings,       rpc::kGetTickets,
          rpc::kCreateTicket,    rpc::kGetRate,           rpc::kGetLevelGift,      rpc::kConfirmCash,
          rpc::kGetDailyCard,    rpc::kGetDailyCardCount, rpc::kCountAd,           rpc::kGetAdRules,
          rpc::kGetDailyRewards, rpc::kGetDailyProgress,  rpc::kCollectDailyReward}) {
        // The requests carry nothing but a token, so it has to be checked before the other fields:
        // kStartLevel without a level would otherwise end as InvalidArgument, as level 0 does in
        // the last test.
        EXPECT_EQ(player.Try(method, "accessToken: 'forged'"), Status::Unauthenticated) << method;
        EXPECT_EQ(player.Try(method, "accessToken: ''"), Status::Unauthenticated) << method;
    }
}

TEST_F(Refusals, NobodyReachesAnotherPlayersAccount) {
    // A second device is logged in first, so the id belongs to an account that exists and the
    // denial cannot come from an unknown id.
    const std::string other = std::to_string(Caller(backend.Ports()).LogIn("deviceId: 'tablet'").id());
    for (const char* method : {rpc::kGetWords, rpc::kGetBalance, rpc::kUpdateBalance, rpc::kGetTickets,
                               rpc::kCreateTicket, rpc::kGetDailyCardCount, rpc::kGetDailyProgress}) {
        EXPECT_EQ(player.Try(method, "targetId: " + other), Status::PermissionDenied) << method;
    }
    for (const char* method : {rpc::kSetTutorial, rpc::kCountAd}) {
        EXPECT_EQ(player.Try(method, "userId: " + other), Status::PermissionDenied) << method;
    }
}

TEST_F(Refusals, WhatTheGameNeverCallsIsUnimplemented) {
    for (const char* method : {"auth.UserService/ban", "balance.BalanceService/set", "balance.BalanceService/delete"}) {
        EXPECT_EQ(player.Try(method), Status::Unimplemented) << method;
    }
}

TEST_F(Refusals, APackageIsServedOnItsOwnPortAlone) {
    auto ports = backend.Ports();
    // The map is a copy, so only this caller is affected. A live port answers here, which is why
    // the login ends as Unimplemented and not as a failed connection.
    ports["auth"] = ports.at("schedule");
    EXPECT_EQ(Caller(ports).Try(rpc::kLogin, "deviceId: 'phone'"), Status::Unimplemented);
}

TEST_F(Refusals, ABadRequestGetsItsStatusAndChangesNothing) {
    // The amounts sit next to the limits that the table tries: cash of 30000 lies between the
    // refused 24999 and 30001, 12000 genius points between 9999 and 12001, and with wands at the
    // largest int one more cannot be added.
    backend.Seed([](Books& books) {
        books.balances.cash = 30000;
        books.balances.geniusPoints = 12000;
        books.balances.wands = std::numeric_limits<int>::max();
    });
    // Taken after the seeding and once for all cases, so a booking by one case also fails each
    // case after it.
    const Books before = backend.PlayerBooks();
    // Prefixes for the longer requests. A case changes a field by naming it again, and its
    // expected status rests on the last value counting: cashOut with "amount: 24999" appended asks
    // for 24999 and not for 25000.
    const std::string convert = "type: 10 currency: 1 currencyConversable: 5 withdrawalMethod: 1 email: 'a@b.c' ";
    const std::string cashOut = "currency: 1 method: 2 email: 'a@b.c' amount: 25000 ";

    // The player starts with 100 coins, so spending 101 is one too many, and earning 2147483548
    // would make 2147483648, one more than an int holds.
    const struct {
        const char* method;
        std::string request;
        Status status;
    } cases[] = {
        {rpc::kLogin, "", Status::InvalidArgument},
        {rpc::kLogin, "deviceId: 'phone' fbToken: 'friend' main: 3", Status::InvalidArgument},
        {rpc::kSetTutorial, "step: -1", Status::InvalidArgument},
        {rpc::kStartLevel, "level: 0", Status::InvalidArgument},
        {rpc::kStartLevel, "level: 2", Status::FailedPrecondition},
        {rpc::kCheckMainWord, "level: 1 word: 'a b'", Status::InvalidArgument},
        {rpc::kCheckBonusWord, "level: -1 word: 'cat'", Status::InvalidArgument},
        {rpc::kCheckDailyWord, "tierLevel: 373 word: 'cat'", Status::InvalidArgument},
        {rpc::kGetWords, "level: 1 type: 4", Status::InvalidArgument},
        {rpc::kUpdateBalance, "type: 1 currency: 2 amount: -1", Status::InvalidArgument},
        {rpc::kUpdateBalance, "type: 11 currency: 2 amount: -2147483648", Status::InvalidArgument},
        {rpc::kUpdateBalance, "type: 1 currency: 0 amount: 1", Status::InvalidArgument},
        {rpc::kUpdateBalance, "type: 1 currency: 9 amount: 1", Status::InvalidArgument},
        {rpc::kUpdateBalance, "type: 5 currency: 2 amount: 1", Status::InvalidArgument},
        // What the game never sends: the backend books these itself, or never for the client.
        {rpc::kUpdateBalance, "type: 1 currency: 1 amount: 2000000", Status::PermissionDenied},
        {rpc::kUpdateBalance, "type: 1 currency: 3 amount: 1", Status::PermissionDenied},
        {rpc::kUpdateBalance, "type: 2 currency: 1 amount: 1", Status::PermissionDenied},
        {rpc::kUpdateBalance, "type: 3 currency: 2 amount: 1", Status::PermissionDenied},
        {rpc::kUpdateBalance, "type: 4 currency: 4 amount: 1", Status::PermissionDenied},
        {rpc::kUpdateBalance, "type: 12 currency: 2 amount: 1", Status::PermissionDenied},
        {rpc::kUpdateBalance, "type: 11 currency: 2 amount: 101", Status::FailedPrecondition},
        {rpc::kUpdateBalance, "type: 1 currency: 2 amount: 2147483548", Status::OutOfRange},
        {rpc::kUpdateBalance, convert + "amount: 9999", Status::FailedPrecondition},
        {rpc::kUpdateBalance, convert + "amount: 12001", Status::FailedPrecondition},
        {rpc::kUpdateBalance, convert + "amount: 10000 currencyConversable: 2", Status::InvalidArgument},
        {rpc::kCreateTicket, cashOut + "amount: 24999", Status::FailedPrecondition},
        {rpc::kCreateTicket, cashOut + "amount: 30001", Status::FailedPrecondition},
        {rpc::kCreateTicket, cashOut + "amount: -25000", Status::InvalidArgument},
        {rpc::kCreateTicket, cashOut + "currency: 2", Status::InvalidArgument},
        {rpc::kCreateTicket, cashOut + "method: 3", Status::InvalidArgument},
        {rpc::kCreateTicket, cashOut + "email: ''", Status::InvalidArgument},
        {rpc::kVerifyInApp, "productId: 'moon' purchaseToken: 't'", Status::InvalidArgument},
        {rpc::kVerifyInApp, "productId: 'coins_package_1_android'", Status::InvalidArgument},
        {rpc::kVerifyInApp, "productId: 'coins_energy_booster_package_1_android' purchaseToken: 't'",
         Status::OutOfRange},
        {rpc::kGetRate, "currencyConversable: 99", Status::InvalidArgument},
        {rpc::kCountAd, "adType: 2", Status::InvalidArgument},
    };
    for (const auto& [method, request, status] : cases) {
        EXPECT_EQ(player.Try(method, request), status) << method << " " << request;
        // Checked for each case, since the status alone would not show a refusal that came after
        // part of the booking was made.
        EXPECT_EQ(backend.PlayerBooks(), before) << method << " " << request;
    }
}

}  // namespace
}  // namespace backend
