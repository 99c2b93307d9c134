/*
 * Checks the calls that move money: balance updates, purchases, cash-outs and conversions.
 * Requests go through the player, and results are read either from a reply or straight from the
 * backend's books with Owned(). In an update, type 1 credits, type 11 debits and type 10 converts.
 * Starting balances come from the pinned rules, 100 coins and 10 hearts, unless a test seeds
 * others.
 */
#include <fmt/format.h>

#include "backend/Caller.h"
#include "protocol/balance.pb.h"

namespace backend {
namespace {

// The two products differ in what they prove: "pack" moves balances, and "peace" is the one that
// turns ads off.
class Money : public BackendFixture {
protected:
    Money()
        : BackendFixture(R"({"products": {
        "pack": {"contents": {"COIN_CURRENCY": 500, "HEART_CURRENCY": 5}},
        "peace": {"contents": {"COIN_CURRENCY": 1}, "removesAds": true}}})") {}
};

// Real money and the premium currency are not credited by the game, and are only spent.
TEST_F(Money, EachCurrencyCodeMovesTheFieldOfItsNumber) {
    constexpr int kCash = 1;
    constexpr int kPremium = 3;
    // These two get their 100 from the seed, as the loop below skips crediting them.
    backend.Seed([](Books& books) { books.balances = {.cash = 100, .premium = 100}; });
    for (int code = 1; code <= 8; ++code) {
        if (code != kCash && code != kPremium) {
            player.Do(rpc::kUpdateBalance, fmt::format("type: 1 currency: {} amount: 100", code));
        }
        // Each code loses a different amount, so a debit booked to the wrong field cannot go
        // unnoticed: code 1 ends at 100 - 11 = 89, code 8 at 100 - 81 = 19.
        player.Do(rpc::kUpdateBalance, fmt::format("type: 11 currency: {} amount: {}", code, code * 10 + 1));
    }
    const auto owned = player.Ask<balance::ResponseUserBalanceDto>(rpc::kGetBalance);
    for (int code = 1; code <= 8; ++code) {
        // A currency's code is also the number of its field in the reply, so reflection can read
        // all eight in a loop. Renumbering either side breaks this.
        EXPECT_EQ(owned.GetReflection()->GetInt32(owned, owned.GetDescriptor()->FindFieldByNumber(code)),
                  100 - code * 10 - 1);
    }
}

TEST_F(Money, APurchaseTokenCountsOnce) {
    player.Do(rpc::kVerifyInApp, "productId: 'pack' purchaseToken: 'one'");
    // Sending the same purchase again is answered with Ok but credits nothing, so 100 + 500 coins
    // and 10 + 5 hearts remain below. The same token for another product is refused.
    player.Do(rpc::kVerifyInApp, "productId: 'pack' purchaseToken: 'one'");
    EXPECT_EQ(player.Try(rpc::kVerifyInApp, "productId: 'peace' purchaseToken: 'one'"), Status::AlreadyExists);
    EXPECT_EQ(std::pair(Owned().coins, Owned().hearts), std::pair(600, 15));
    EXPECT_FALSE(player.LogIn().isaddisabled());

    player.Do(rpc::kVerifyInApp, "productId: 'peace' purchaseToken: 'two'");
    // A later purchase that does not remove ads must leave the flag set.
    player.Do(rpc::kVerifyInApp, "productId: 'pack' purchaseToken: 'three'");
    EXPECT_TRUE(player.LogIn().isaddisabled());

    player.LogIn("deviceId: 'tablet'");
    // Tokens are remembered across accounts: this one was spent by the player on 'phone'.
    EXPECT_EQ(player.Try(rpc::kVerifyInApp, "productId: 'pack' purchaseToken: 'one'"), Status::AlreadyExists);
}

TEST_F(Money, ACashOutAndAConversionDebitAndLeaveATicket) {
    // Both requests ask for exactly the pinned minimum, 25000 cents and 10000 points. The odd
    // remainders, 602 and 1, show that just that much is taken and that the conversion adds no
    // cash.
    backend.Seed([](Books& books) {
        books.balances.cash = 25602;
        books.balances.geniusPoints = 10001;
    });
    player.Do(rpc::kCreateTicket, "amount: 25000 currency: 1 method: 2 email: 'a@b.c'");
    player.Do(rpc::kUpdateBalance,
              "type: 10 amount: 10000 currency: 1 currencyConversable: 5 withdrawalMethod: 1 email: 'd@e.f'");
    EXPECT_EQ(std::pair(Owned().cash, Owned().geniusPoints), std::pair(602, 1));

    const auto tickets = player.Ask<balance::ResponseTicketDto>(rpc::kGetTickets);
    std::vector<std::string> lines;
    for (const auto& ticket : tickets.data()) {
        lines.push_back(
            fmt::format("{} of {} by {} to {}", ticket.amount(), ticket.currency(), ticket.method(), ticket.email()));
    }
    // Tickets come back in the order they were made, and a conversion's ticket names the currency
    // given away, 5, not the 1 it is paid in.
    EXPECT_EQ(lines, (std::vector<std::string>{"25000 of 1 by 2 to a@b.c", "10000 of 5 by 1 to d@e.f"}));
}

TEST_F(Money, TheConversionsMinimumAndRateArePublic) {
    const auto settings = player.Ask<balance::ResponseSettingsGetDto>(rpc::kGetSettings);
    // This must stop the test, since the next line reads the first entry.
    ASSERT_FALSE(settings.settings().empty());
    EXPECT_EQ(settings.settings(0).key() + "=" + settings.settings(0).value(), "MIN_GP_OUT=10000");

    const auto rates = player.Ask<balance::ResponseCurrencyRatesDto>(rpc::kGetRate, "currencyConversable: 5");
    ASSERT_EQ(rates.data_size(), 1);
    EXPECT_EQ(rates.data(0).rate(), 1000);
}

}  // namespace
}  // namespace backend
