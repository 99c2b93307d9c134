/*
 * Takes payouts of cash and of genius points through the popups: choose a method, enter an amount,
 * confirm the address, and read the congratulation. The two roads share the address popup but send
 * different calls, CreateTicket for cash and UpdateBalance for points. Much of the file is about
 * requests in doubt, whose answer is late, lost or failed. The list of tickets in the books then
 * decides whether the payout happened, and the tests check that it is booked, counted and reported
 * once.
 */
#include <gmock/gmock.h>

#include "core/Money.h"
#include "core/player/MoneyJournal.h"
#include "core/player/Payouts.h"
#include "core/popups/WaitingCover.h"
#include "core/popups/models/CashOutModels.h"
#include "platform/simulated/SimulatedAttribution.h"
#include "platform/simulated/SimulatedSocialLogin.h"
#include "support/game/GameDriver.h"

namespace {

using core::PopupNames;
namespace rpc = test::rpc;

// Written in lower case, which lets a test tell it from the same address with a capital.
constexpr const char* kAddress = "ada@example.com";

// The $250.00 of $600.00 has been paid out once, and the counters show it.
void ExpectPaidOutOnce(test::GameDriver& driver) {
    driver.FindWayToMap();
    // One copy is taken, so that the checks below speak of the same moment.
    const backend::Books books = driver.Books();
    EXPECT_EQ(books.tickets.size(), 1);
    // 60,000 - 25,000 cents, so this helper fits just those sessions that were seeded with $600.00
    // and paid out the usual $250.00.
    EXPECT_EQ(books.balances.cash, 35'000);
    EXPECT_EQ(driver.ShownBalances(), books.balances);
}

// The fixture holds one game per test. Start has to run first, since it seeds the books before it
// logs the guest in; the Ask helpers stop at the amount, and the Request helpers go on to the
// confirmed address.
class Payout : public testing::Test {
protected:
    // The defaults lie just above the least payouts: $256.14 against $250.00, and 15,000 points
    // against 10,000.
    void Start(int cents = 25'614, int points = 15'000) {
        game.Backend().Seed([=](backend::Books& books) {
            books.balances.cash = cents;
            books.balances.geniusPoints = points;
        });
        game.LogInAsGuest();
    }

    // The popup is given the player's own counter, not the balance in the books, so it opens with
    // what the game knows at that moment.
    void OpenCashOut() {
        game.ShowPopup(PopupNames::CHOOSE_PAYMENT_POPUP,
                       std::make_shared<core::ChoosePaymentMethodPopupModel>(game.Player().GetRealMoneyValue()));
    }

    void OpenConversion() {
        game.ShowPopup(PopupNames::CHOOSE_PAYMENT_GP_POPUP,
                       std::make_shared<core::ChoosePaymentMethodGeniusPointsModel>(game.Player().GetGPValue()));
    }

    void AskForCash(const std::string& dollars) {
        OpenCashOut();
        game.Tap("paypal");
        game.EnterAmount(dollars);
    }

    // Taps the same button as the cash road. Which popup was opened before decides whether the
    // number is read as points or as dollars.
    void AskForPoints(const std::string& points) {
        OpenConversion();
        game.Tap("paypal");
        game.EnterAmount(points);
    }

    // $250.00 of cash, or 10000 points, to the usual address.
    void RequestTheUsualPayout(bool cash) {
        // Both roads end in the same address popup, so the steps after the amount are shared. The
        // closing wait gives the request time to be answered.
        cash ? AskForCash("250") : AskForPoints("10000");
        game.EnterEmail(kAddress);
        game.Tap("confirmEmail/confirm");
        game.Wait(1s);
    }

    // The usual cash payout is booked at once, and its answer comes only after every patience.
    void RequestTheUsualPayoutAnsweredLate() {
        // HoldAnswer lets the ticket be booked and keeps back just the answer, whereas Hold leaves
        // the request itself unbooked. The wait then outlasts the waiting cover, so the player can
        // leave with the request in doubt.
        game.Backend().HoldAnswer(rpc::kCreateTicket);
        RequestTheUsualPayout(true);
        game.Wait(core::WaitingCover::kPatience);
        game.FindWayToMap();
    }

    // Tells whether the amount just entered led on to the e-mail popup, and leaves the road.
    bool WasAccepted() {
        // Fits amounts that open one of two popups: the address, or the notice with its earnMore
        // button. A text that is no number, or an amount of zero or less, opens neither, so there
        // would be nothing here to tap.
        game.Wait(1s);
        const bool accepted = game.IsShown("confirmEmail");
        game.Tap(accepted ? "confirmEmail/close" : "earnMore");
        game.Wait(1s);
        return accepted;
    }

    int CashOutEvents() {
        // The cast to a reference throws if the game runs with another attribution service, so a
        // wrong setup cannot pass as zero events. Payouts of points are counted under this event
        // as well.
        auto& attribution = dynamic_cast<platform::SimulatedAttribution&>(game.Service<platform::Attribution>());
        return attribution.Events().Count("af_cash_cash_out");
    }

    test::GameDriver game;
};

TEST_F(Payout, CashOutOpensOneTicketForTheExactCents) {
    Start(30'000);
    // Goes in by the counter on the screen instead of opening the popup directly, so the way from
    // the counter is covered too.
    game.Tap("cash");
    game.WaitFor("choosePayment/balance");
    EXPECT_EQ(game.Text("choosePayment/balance"), "Cash Balance: $300.00");
    game.Tap("amazon");
    game.EnterAmount("256.02");
    game.EnterEmail(kAddress);
    game.Tap("confirmEmail/confirm");
    game.WaitFor("cashOutDone/text");
    EXPECT_EQ(game.Text("cashOutDone/text"), "You have Successfuly cashout $256.02");
    game.Tap("playMore");
    game.WaitUntilGone("cashOutDone");

    const backend::Books books = game.Books();
    ASSERT_EQ(books.tickets.size(), 1);
    EXPECT_EQ(books.tickets[0].currency, backend::Currency::Cash);
    EXPECT_EQ(books.tickets[0].amount, 25'602);
    // The ticket carries the method as a number: 2 for the amazon button, 1 for paypal in the test
    // of the conversion.
    EXPECT_EQ(books.tickets[0].method, 2);
    EXPECT_EQ(books.tickets[0].email, kAddress);
    // 30,000 - 25,602 cents. The player's counter must come to the same number as the books.
    EXPECT_EQ(books.balances.cash, 4398);
    EXPECT_EQ(game.Player().GetRealMoneyValue(), 4398);
    EXPECT_EQ(CashOutEvents(), 1);
    EXPECT_FALSE(game.IsShown("confirmEmail"));
}

TEST_F(Payout, ConversionTakesThePointsAndShowsTheirWorth) {
    Start(700, 16'000);
    game.Tap("gp");
    // The conversion's tutorial stands between the counter and the choice of a method here.
    game.Tap("gpTutorial/rich");
    game.Wait(1s);
    EXPECT_EQ(game.Text("choosePaymentGp/balance"), "Balance: 16000");
    EXPECT_EQ(game.Text("terms"), "10,000 Genius Points can be redeemed for $10");
    game.Tap("paypal");
    // Typed without confirming, so that the estimate can be read first: 15,000 points at 1000 to
    // the dollar are $15.00.
    game.Type("amount", "15000");
    EXPECT_EQ(game.Text("gpAmount/balance"), "Genius Points: 16000");
    EXPECT_EQ(game.Text("estimate"), "$15.00");
    game.Tap("confirm");
    game.EnterEmail(kAddress);
    game.Tap("confirmEmail/confirm");
    game.WaitFor("cashOutDone/text");
    EXPECT_EQ(game.Text("cashOutDone/text"), "You have Successfuly cashout $15.00");
    game.Tap("playMore");

    const backend::Books books = game.Books();
    ASSERT_EQ(books.tickets.size(), 1);
    EXPECT_EQ(books.tickets[0].currency, backend::Currency::GeniusPoints);
    // A ticket for points holds the points themselves and not their worth of 1500 cents.
    EXPECT_EQ(books.tickets[0].amount, 15'000);
    EXPECT_EQ(books.tickets[0].method, 1);
    EXPECT_EQ(books.tickets[0].email, kAddress);
    EXPECT_EQ(books.balances.geniusPoints, 1000);
    EXPECT_EQ(game.Player().GetGPValue(), 1000);
    // The $7.00 of cash stays as it was: points are paid out, not turned into the player's cash.
    EXPECT_EQ(game.Player().GetRealMoneyValue(), 700);
}

TEST_F(Payout, AmountsFromTheMinimumUpToTheBalanceAreAccepted) {
    Start(25'614, 15'000);
    // Both limits are tried a cent apart: $249.99 and $250, then $256.14, the whole balance, and
    // $256.15. The last amount is 2^32 + 25,000 cents and would pass for $250.00 if it were cut to
    // 32 bits.
    for (const auto& [dollars, accepted] :
         {std::pair{"249.99", false}, {"250", true}, {"256.14", true}, {"256.15", false}, {"42949922.96", false}}) {
        AskForCash(dollars);
        EXPECT_EQ(WasAccepted(), accepted) << dollars;
    }
    for (const auto& [points, accepted] :
         {std::pair{"9999", false}, {"10000", true}, {"15000", true}, {"15001", false}}) {
        AskForPoints(points);
        EXPECT_EQ(WasAccepted(), accepted) << points;
    }
    // Accepted amounts were left at the address popup, so an amount alone must not open a ticket.
    EXPECT_TRUE(game.Books().tickets.empty());
}

TEST_F(Payout, WhatIsNoAmountOfCashSendsNothing) {
    Start();
    // The game logs a text that it cannot read, and this test provokes such entries.
    game.TolerateInLog("not an amount");
    OpenCashOut();
    game.Tap("paypal");
    game.Wait(1s);
    EXPECT_FALSE(game.CanTap("confirm"));
    // Counting starts after the popup has opened. An amount that goes through asks for the balance
    // again, so a count of zero shows that none of these texts did.
    game.Backend().ForgetCalls();
    // Zero and less are numbers and get the notice. The other two are no numbers, and nothing
    // happens.
    for (const auto& [text, notice] : {std::pair{"0", true}, {"NaN", false}, {"-5", true}, {"250,50", false}}) {
        game.EnterAmount(text);
        game.Wait(0.5s);
        EXPECT_EQ(game.IsShown("cashAmount/invalid"), notice) << text;
    }
    EXPECT_EQ(game.Backend().CallCount(rpc::kGetBalance), 0);
}

TEST_F(Payout, AnAmountBelowACentIsNotEnoughAndBooksNothing) {
    Start(30'000);
    // The amount is above zero but comes to 0 whole cents. It therefore gets the notice about the
    // least payout and not the one for an invalid amount.
    AskForCash("0.001");
    game.WaitFor("notEnoughCash/text");
    EXPECT_EQ(game.Text("notEnoughCash/text"), "You can cash out any amount from $250.00 up to your balance.");
    game.Tap("earnMore");
    game.WaitUntilGone("notEnoughCash");

    EXPECT_FALSE(game.IsOpen(PopupNames::CASH_BALANCE_POPUP));
    const backend::Books books = game.Books();
    EXPECT_TRUE(books.tickets.empty());
    EXPECT_EQ(books.balances.cash, 30'000);
    EXPECT_EQ(game.Player().GetRealMoneyValue(), 30'000);
}

TEST_F(Payout, AMistypedNumberOfPointsCannotSendTheOneBefore) {
    Start();
    OpenConversion();
    game.Tap("paypal");
    game.Type("amount", "12000");
    EXPECT_TRUE(game.CanTap("confirm"));
    // One stray letter has to take back the number accepted a moment before. If the 12,000 stayed
    // in force, confirm would send an amount that is no longer in the field.
    game.Type("amount", "12000x");
    EXPECT_FALSE(game.CanTap("confirm"));
    EXPECT_EQ(game.Text("estimate"), "0");
}

TEST_F(Payout, TheTwoAddressesMustBeEqual) {
    Start();
    AskForCash("250");
    game.Type("confirmEmail/email", kAddress);
    // The fields are compared exactly as typed: a capital letter or a blank at the end is enough
    // to keep confirm off.
    for (const char* again : {"Ada@example.com", "ada@example.com "}) {
        game.Type("emailAgain", again);
        EXPECT_FALSE(game.CanTap("confirmEmail/confirm")) << again;
    }
}

TEST_F(Payout, TheSocialNetworkFillsInTheAddressIfItCan) {
    Start();
    auto& social = dynamic_cast<platform::SimulatedSocialLogin&>(game.Service<platform::SocialLogin>());
    social.SetLoggedIn(true);
    // An empty answer, one that is no JSON, and one whose address is a number. The popup must open
    // with an empty field after each of them.
    for (const char* answer : {"", "<html>", R"({"email": 5})"}) {
        social.script.queryAnswer = answer;
        AskForPoints("10000");
        game.WaitFor("confirmEmail/email");
        EXPECT_EQ(game.Text("confirmEmail/email"), "");
        game.Tap("confirmEmail/close");
    }
    // Without a scripted answer the simulated network gives its own, which holds an address.
    social.script.queryAnswer.reset();
    AskForCash("250");
    // Nothing was typed, so confirm can be tapped just because both fields were filled in.
    game.Tap("confirmEmail/confirm");
    game.WaitFor("cashOutDone/text");
    EXPECT_EQ(game.Books().tickets.at(0).email, platform::SimulatedSocialLogin::kEmail);
}

TEST_F(Payout, ARequestInDoubtBlocksOnlyItsOwnRoadAndThePlayerIsToldWhy) {
    Start(60'000, 20'000);
    // The held request is not booked yet, which is why the books show a single ticket, that of the
    // points, further down.
    game.Backend().Hold(rpc::kCreateTicket);
    AskForCash("250");
    game.EnterEmail(kAddress);
    game.Tap("confirmEmail/confirm");
    EXPECT_FALSE(game.CanTap("confirmEmail/confirm"));
    game.Tap("confirmEmail/close");

    AskForCash("300");
    game.EnterEmail(kAddress);
    // The note appears once the first request has outlasted the patience. Until then the road is
    // blocked as well, as the check right after the first confirm shows.
    game.Wait(core::WaitingCover::kPatience);
    EXPECT_FALSE(game.CanTap("confirmEmail/confirm"));
    EXPECT_THAT(game.Text("confirmEmail/note"), testing::HasSubstr("not been answered"));
    game.Tap("confirmEmail/close");

    // The points go their own way while the cash is in doubt, and their ticket is the first in the
    // books.
    AskForPoints("10000");
    game.EnterEmail(kAddress);
    game.Tap("confirmEmail/confirm");
    game.Tap("playMore");
    EXPECT_EQ(game.Books().tickets.size(), 1);

    // Now the first cash request is booked, so it becomes the second ticket. The $300 was never
    // sent: 60,000 - 25,000 leaves 35,000 cents.
    game.Backend().Release(rpc::kCreateTicket);
    game.WaitFor("cashOutDone/text");
    EXPECT_EQ(game.Text("cashOutDone/text"), "You have Successfuly cashout $250.00");
    game.Tap("playMore");
    game.Settle();
    const backend::Books books = game.Books();
    ASSERT_EQ(books.tickets.size(), 2);
    EXPECT_EQ(books.tickets[1].amount, 25'000);
    EXPECT_EQ(books.balances.cash, 35'000);
    EXPECT_EQ(books.balances.geniusPoints, 10'000);
    EXPECT_EQ(game.ShownBalances(), books.balances);
}

// The tickets of before are read for a request, and read again for a second confirm once the first reading has gone
// unanswered past the patience: only the later reading sends the request, whatever ends the first, so one ticket is
// booked.
TEST(PayoutTickets, AConfirmRepeatedWhileTheyAreReadBooksOneTicket) {
    for (const bool firstFails : {false, true}) {
        SCOPED_TRACE(firstFails ? "the first reading fails" : "the first reading is answered");
        // A new game for each round, so the books and held calls of the first cannot reach into
        // the second. That is why this test does without the fixture.
        test::GameDriver again;
        again.TolerateFailedCalls();
        again.Backend().Seed([](backend::Books& books) { books.balances.cash = 60'000; });
        again.LogInAsGuest();
        again.Backend().Hold(rpc::kGetTickets);
        again.ShowPopup(PopupNames::CHOOSE_PAYMENT_POPUP,
                        std::make_shared<core::ChoosePaymentMethodPopupModel>(again.Player().GetRealMoneyValue()));
        again.Tap("paypal");
        again.EnterAmount("250");
        again.EnterEmail(kAddress);
        again.Tap("confirmEmail/confirm");
        // Confirm comes back once the patience is over, although the first reading is still held.
        again.Wait(core::WaitingCover::kPatience);
        again.Tap("confirmEmail/confirm");
        again.Wait(1s);
        // Both readings must be pending here, or the order in which they end would prove nothing.
        ASSERT_EQ(again.Backend().HeldCount(rpc::kGetTickets), 2);

        // Index 0 is the reading of the first confirm. It ends while the second is still held, and
        // Heal then lets the second one through.
        firstFails ? again.Backend().FailOne(0) : again.Backend().ReleaseOne(0);
        again.Settle();
        again.Backend().Heal();
        again.Wait(1s);
        ExpectPaidOutOnce(again);
    }
}

// The request is booked at once but its answer comes only after every patience; the player opens the cash-out again,
// and the tickets settle it first. The late answer then pays out nothing more: one congratulation, one report.
TEST_F(Payout, APayoutThatTheTicketsSettledBeforeItsLateAnswerIsPaidOutOnce) {
    Start(60'000, 20'000);
    RequestTheUsualPayoutAnsweredLate();
    // The late answer is still held, so the congratulation that follows can come just from reading
    // the tickets.
    OpenCashOut();
    game.Tap("paypal");
    game.WaitFor("cashOutDone/text");
    game.Tap("playMore");
    game.WaitUntilGone("cashOutDone");
    game.FindWayToMap();

    // Lets the held answer through. The wait gives a second congratulation the time to appear
    // before its absence is checked.
    game.Backend().Heal();
    game.Wait(2s);
    EXPECT_FALSE(game.IsShown("cashOutDone")) << "The payout is congratulated twice";
    EXPECT_EQ(CashOutEvents(), 1);
    ExpectPaidOutOnce(game);
}

// The request is booked at once and answered only after every patience. The cash-out is opened twice while the
// tickets that settle it are still being read: the first reading pays it out, and the second finds nothing to do.
TEST_F(Payout, APayoutSettledByTwoReadingsAtOnceIsPaidOutOnce) {
    Start(60'000, 20'000);
    RequestTheUsualPayoutAnsweredLate();
    // The readings are held as well, so neither visit to the cash-out can settle the payout before
    // the other has asked.
    game.Backend().Hold(rpc::kGetTickets);
    for (int opened = 0; opened < 2; ++opened) {
        OpenCashOut();
        game.Tap("paypal");
        game.Wait(1s);
        game.FindWayToMap();
    }
    ASSERT_EQ(game.Backend().HeldCount(rpc::kGetTickets), 2);

    // Both readings are answered together, with the same ticket in each.
    game.Backend().Release(rpc::kGetTickets);
    game.WaitFor("cashOutDone/text");
    game.Tap("playMore");
    game.WaitUntilGone("cashOutDone");
    // The answer to the request itself was held all along and arrives last, as a third chance to
    // pay out twice.
    game.Backend().Heal();
    game.Wait(2s);
    EXPECT_FALSE(game.IsShown("cashOutDone")) << "The payout is congratulated twice";
    EXPECT_EQ(CashOutEvents(), 1);
    EXPECT_EQ(game.Books().tickets.size(), 1);
}

// The guest's request fails, booked, once a social account is in: no tickets are read for it in that account's name,
// and the guest's own tickets settle it at the guest's next login.
TEST_F(Payout, ARequestFailedAfterAnotherLoginIsSettledByTheGuestsOwnTickets) {
    Start(60'000, 20'000);
    game.TolerateFailedCalls();
    // Remembered now, because the social login puts another user in the guest's place.
    const int guest = game.Player().GetUserId();
    game.Backend().Hold(rpc::kCreateTicket);
    RequestTheUsualPayout(true);
    game.Wait(core::WaitingCover::kPatience);
    game.FindWayToMap();
    game.LogInToASocialAccountWithProgress();
    game.Settle();

    game.Backend().Hold(rpc::kGetTickets);
    // The held request is booked first and failed afterwards. The books then have the ticket while
    // the game is told of a failure, and that order is what puts the request in doubt.
    game.Backend().BookOne(0);
    game.Backend().FailOne(0);
    game.Wait(1s);
    // The readings are held, so one sent in the wrong name would still be waiting here and be
    // counted.
    EXPECT_EQ(game.Backend().HeldCount(rpc::kGetTickets), 0) << "The guest's tickets are read in another's name";
    game.Backend().Heal();
    game.Tap("merge/close");
    game.WaitUntil([&] { return game.Player().GetUserId() == guest; }, "the guest");
    game.WaitFor("cashOutDone/text");
    ExpectPaidOutOnce(game);
    // A settled request leaves no entry in the journal. One that stayed behind would be taken up
    // again at a later login.
    EXPECT_THAT(game.Service<core::MoneyJournal>().FindAll(""), testing::IsEmpty());
}

// The request fails, and so does the reading of the tickets that would settle it: the guest's next login in the same
// run, here as the player leaves a social login by the merge popup's exit, reads them again and frees the road.
TEST_F(Payout, ARequestWhoseTicketsCouldNotBeReadIsSettledAtTheNextLoginOfTheRun) {
    Start(60'000, 20'000);
    game.TolerateFailedCalls();
    const int guest = game.Player().GetUserId();
    game.Backend().Fail(rpc::kCreateTicket);
    game.Backend().Fail(rpc::kGetTickets);
    game.Backend().TreatOnly(rpc::kGetTickets, 2);
    RequestTheUsualPayout(true);
    game.Wait(1s);
    game.Backend().Heal();
    // If the request were settled already, the checks after the login would pass without the login
    // having done anything.
    ASSERT_TRUE(game.Service<core::Payouts>().IsInDoubt(core::TypeCurrency::REAL_CURRENCY));
    game.FindWayToMap();

    game.LogInToASocialAccountWithProgress();
    game.Tap("merge/close");
    game.WaitUntil([&] { return game.Player().GetUserId() == guest; }, "the guest");
    game.FindWayToMap();
    EXPECT_FALSE(game.Service<core::Payouts>().IsInDoubt(core::TypeCurrency::REAL_CURRENCY));
    EXPECT_THAT(game.Service<core::MoneyJournal>().FindAll(""), testing::IsEmpty());
    // The request failed without being booked, so settling it means freeing the road: no ticket,
    // and counters equal to the books.
    EXPECT_EQ(game.Books().tickets.size(), 0);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
}

// A request that failed is in doubt, and the tickets cannot be read as the amount is asked for: they are read again as
// the e-mail popup opens, which settles the road and lets the player send the payout.
TEST_F(Payout, ARoadInDoubtThatTheAmountCouldNotSettleIsSettledByTheEmailPopup) {
    Start(60'000, 20'000);
    game.TolerateFailedCalls();
    game.Backend().Fail(rpc::kCreateTicket);
    game.Backend().Fail(rpc::kGetTickets);
    game.Backend().TreatOnly(rpc::kGetTickets, 2);
    RequestTheUsualPayout(true);
    game.Backend().Heal();
    game.FindWayToMap();
    // Makes sure that the doubt still stands before the amount is entered again.
    ASSERT_TRUE(game.Service<core::Payouts>().IsInDoubt(core::TypeCurrency::REAL_CURRENCY));

    // Makes the reading that goes with the amount fail, which leaves the one made by the address
    // popup to settle the road.
    game.Backend().Fail(rpc::kGetTickets);
    game.Backend().TreatOnly(rpc::kGetTickets, 1);
    AskForCash("250");
    game.EnterEmail(kAddress);
    game.Wait(1s);
    // Checked before confirm is tapped, so that it is the opening of the popup that settles the
    // road and not the new request.
    EXPECT_FALSE(game.Service<core::Payouts>().IsInDoubt(core::TypeCurrency::REAL_CURRENCY));
    game.Tap("confirmEmail/confirm");
    game.Tap("playMore");
    game.Backend().Heal();
    game.FindWayToMap();
    // The first request was never booked, so the one ticket belongs to the second.
    EXPECT_EQ(game.Books().tickets.size(), 1);
    EXPECT_EQ(game.Books().balances.cash, 35'000);
}

// Whoever asks the road for a payout while its last request is in doubt has the road settled, and nothing more sent.
TEST_F(Payout, ARequestWhileTheRoadIsInDoubtSendsNothingMore) {
    Start(60'000, 20'000);
    game.Backend().Hold(rpc::kCreateTicket);
    RequestTheUsualPayout(true);
    game.Wait(core::WaitingCover::kPatience);
    auto& payouts = game.Service<core::Payouts>();
    ASSERT_TRUE(payouts.IsInDoubt(core::TypeCurrency::REAL_CURRENCY));
    // Asks the service directly, because the address popup keeps its confirm button off while the
    // road is in doubt.
    payouts.Request({.currency = core::TypeCurrency::REAL_CURRENCY, .amount = 25'000, .email = kAddress});
    game.Wait(1s);
    EXPECT_EQ(game.Backend().CallCount(rpc::kCreateTicket), 1);

    // The held first request is now booked and answered. One ticket and 35,000 cents show that the
    // second was not kept back to be sent later.
    game.Backend().Heal();
    game.Wait(1s);
    game.FindWayToMap();
    const backend::Books books = game.Books();
    EXPECT_EQ(books.tickets.size(), 1);
    EXPECT_EQ(books.balances.cash, 35'000);
}

// The ticket list tells whether a request whose answer was lost was booked, at once and without a second press.
TEST_F(Payout, ALostAnswerIsSettledByTheTicketsAndAFailureLeavesTheRoadFree) {
    Start(100'000, 50'000);
    game.TolerateFailedCalls();
    int payouts = 0;
    for (const bool cash : {true, false}) {
        for (const bool booked : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", cash ? "cash" : "points", booked ? "booked" : "not booked"));
            // The two roads send different calls, so the fault has to be set on the one that
            // carries the payout.
            const char* method = cash ? rpc::kCreateTicket : rpc::kUpdateBalance;
            // LoseAnswer books the payout but drops the answer, while Fail books nothing. The game
            // has to tell the two apart by the tickets.
            booked ? game.Backend().LoseAnswer(method) : game.Backend().Fail(method);
            RequestTheUsualPayout(cash);
            EXPECT_EQ(game.IsShown("cashOutDone"), booked);
            EXPECT_EQ(game.Books().tickets.size(), payouts + (booked ? 1 : 0));

            game.Backend().Heal();
            if (!booked) {
                // The usual hint is back in place of the note about an unanswered request, so the
                // road is free and the form, still filled in, can be confirmed again.
                EXPECT_EQ(game.Text("confirmEmail/note"), "Both must be exactly the same");
                game.Tap("confirmEmail/confirm");
            }
            game.Tap("playMore");
            // Counts up here, once a round: a payout that was booked is done by now, and one that
            // failed has just been sent again.
            EXPECT_EQ(game.Books().tickets.size(), ++payouts);
            EXPECT_EQ(CashOutEvents(), payouts);
        }
    }
    game.Settle();
    // Two rounds of cash take 2 x 25,000 from 100,000 cents, and two rounds of points take 2 x
    // 10,000 from 50,000.
    EXPECT_EQ(game.Books().balances.cash, 50'000);
    EXPECT_EQ(game.Books().balances.geniusPoints, 30'000);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
}

// A refusal is an answer: the request is settled at once, though the tickets cannot be read to tell, and the road is
// free for the next one.
TEST_F(Payout, ARefusedRequestIsSettledWithoutTheTickets) {
    Start(100'000, 50'000);
    game.TolerateFailedCalls();
    for (const bool cash : {true, false}) {
        SCOPED_TRACE(cash ? "cash" : "points");
        const char* method = cash ? rpc::kCreateTicket : rpc::kUpdateBalance;
        // The status makes this a refusal by the backend, unlike the plain Fail in the test above,
        // which leaves open whether anything was booked.
        game.Backend().Fail(method, backend::Status::FailedPrecondition);
        game.Backend().Fail(rpc::kGetTickets);
        game.Backend().TreatOnly(rpc::kGetTickets, 2);
        RequestTheUsualPayout(cash);
        EXPECT_FALSE(game.IsShown("cashOutDone"));
        // The journal is empty although the reading of the tickets is set to fail, so the refusal
        // alone has settled the request.
        EXPECT_THAT(game.Service<core::MoneyJournal>().FindAll(""), testing::IsEmpty());

        game.Backend().Heal();
        // The address is still in the form, so one more tap sends the payout. The later totals
        // fall by one payout on each road.
        game.Tap("confirmEmail/confirm");
        game.Tap("playMore");
    }
    game.Settle();
    EXPECT_EQ(game.Books().tickets.size(), 2);
    EXPECT_EQ(game.Books().balances.cash, 75'000);
    EXPECT_EQ(game.Books().balances.geniusPoints, 40'000);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
}

TEST_F(Payout, WhatIsPaidOutLeavesTheCountersAlsoWhenTheBalancesCannotBeReadAgain) {
    Start(60'000, 20'000);
    game.TolerateFailedCalls();
    for (const bool cash : {true, false}) {
        cash ? AskForCash("250") : AskForPoints("10000");
        game.EnterEmail(kAddress);
        // Set after the amount was accepted, because the amount popup reads the balance itself and
        // would stop there. The reading that fails is then one that follows the request.
        game.Backend().Fail(rpc::kGetBalance);
        game.Tap("confirmEmail/confirm");
        game.Tap("playMore");
        game.Settle();
        game.Backend().Heal();
        // With the new balances out of reach, the game has to take the payout off its own counters
        // to match the books.
        EXPECT_EQ(game.ShownBalances(), game.Books().balances) << (cash ? "cash" : "points");
    }
    EXPECT_EQ(game.Books().balances.cash, 35'000);
    EXPECT_EQ(game.Books().balances.geniusPoints, 10'000);
}

TEST_F(Payout, AfterAQuitARequestInDoubtIsSettledByTheTicketsAndTheRoadIsFreeAgain) {
    // Enough for the four rounds: a booked round spends two payouts and the other one, so cash
    // falls by 75,000 to 45,000 cents and points by 30,000 to 10,000.
    Start(120'000, 40'000);
    for (const bool cash : {true, false}) {
        for (const bool booked : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", cash ? "cash" : "points", booked ? "booked" : "not booked"));
            const backend::Books before = game.Books();
            const char* method = cash ? rpc::kCreateTicket : rpc::kUpdateBalance;
            // Either way the game quits without an answer. What differs is whether the ticket is
            // in the books.
            booked ? game.Backend().HoldAnswer(method) : game.Backend().Hold(method);
            RequestTheUsualPayout(cash);
            game.Quit();
            if (!booked) {
                // The unbooked request has to fail before Heal, which would otherwise let it
                // through and book it after all.
                game.Backend().FailOne(0);
            }
            game.Backend().Heal();

            game.ReturnAsGuest();
            game.FindWayToMap();
            // What the interrupted request took. In the first round 25,000 of the 120,000 cents
            // are gone, so the popup must show a balance of $950.00.
            const int spent = booked ? (cash ? 25'000 : 10'000) : 0;
            const int left = (cash ? before.balances.cash : before.balances.geniusPoints) - spent;
            EXPECT_EQ(game.Books().tickets.size(), before.tickets.size() + (booked ? 1 : 0));
            EXPECT_EQ(cash ? game.Books().balances.cash : game.Books().balances.geniusPoints, left);
            EXPECT_EQ(game.ShownBalances(), game.Books().balances);
            // Opening the road again shows that it is free: the amount popup comes up with the
            // settled balance and not with a congratulation.
            cash ? OpenCashOut() : OpenConversion();
            game.Tap("paypal");
            const char* balance = cash ? "cashAmount/balance" : "gpAmount/balance";
            game.WaitFor(balance);
            EXPECT_EQ(game.Text(balance),
                      cash ? "Cash Balance: $" + core::FormatCents(left) : fmt::format("Genius Points: {}", left));
            game.EnterAmount(cash ? "250" : "10000");
            game.EnterEmail(kAddress);
            game.Tap("confirmEmail/confirm");
            game.Tap("playMore");
            game.Settle();
            // The payout made after the return always adds one ticket, and the interrupted one
            // adds another if it was booked.
            EXPECT_EQ(game.Books().tickets.size(), before.tickets.size() + (booked ? 2 : 1));
            EXPECT_EQ(cash ? game.Books().balances.cash : game.Books().balances.geniusPoints,
                      left - (cash ? 25'000 : 10'000));
            EXPECT_EQ(game.ShownBalances(), game.Books().balances);
        }
    }
}

// An address that cannot be reached costs nothing: it is refused with a word under the fields, and never cut short.
TEST_F(Payout, OnlyAnAddressThatCanBeReachedIsSent) {
    Start(60'000);
    // 312 characters in all, above the limit of 254 that the note names.
    const std::string tooLong = std::string(300, 'a') + "@example.com";
    for (const auto& [address, why] : {std::pair<std::string, std::string>{"not-an-email", "one @"},
                                       {tooLong, "at most 254 characters"},
                                       {"ada@example", "name@example.com"},
                                       {"@example.com", "name@example.com"},
                                       {"ada@exa@mple.com", "one @"},
                                       {"   ", "Type the address"}}) {
        AskForCash("250");
        game.EnterEmail(address);
        game.Tap("confirmEmail/confirm");
        game.Wait(1s);
        // The field keeps the whole text, blanks and excess length included, so the player can
        // correct what was typed.
        EXPECT_EQ(game.Text("confirmEmail/email"), address);
        EXPECT_THAT(game.Text("confirmEmail/note"), testing::HasSubstr(why)) << address;
        // Confirm stays off after the refusal, so the same address cannot be sent again unchanged.
        EXPECT_FALSE(game.CanTap("confirmEmail/confirm")) << address;
        game.Tap("confirmEmail/close");
        game.Wait(1s);
    }
    EXPECT_TRUE(game.Books().tickets.empty());
    EXPECT_EQ(game.Books().balances.cash, 60'000);

    AskForCash("250");
    // Blanks around an address are no fault: they are cut off before it is sent, as the ticket's
    // address shows.
    game.EnterEmail("  ada@example.com ");
    game.Tap("confirmEmail/confirm");
    game.Tap("playMore");
    ASSERT_EQ(game.Books().tickets.size(), 1);
    EXPECT_EQ(game.Books().tickets[0].email, kAddress);
}

TEST_F(Payout, TheAmountPopupIsUsableAfterAFailedOrUnansweredBalanceRead) {
    Start();
    game.TolerateFailedCalls();
    // The first confirm of the amount meets a failed reading and the second an unanswered one.
    // After both, the popup must still take a tap.
    game.Backend().Fail(rpc::kGetBalance);
    AskForCash("250");
    game.Wait(1s);
    game.Backend().Hold(rpc::kGetBalance);
    game.Tap("cashAmount/confirm");
    // Waits a second beyond the patience, so that the cover has given up before the held answer is
    // let through.
    game.Wait(core::WaitingCover::kPatience + 1s);
    game.Backend().Heal();
    game.Wait(1s);
    // The answer came too late for its confirm, so it must not lead on to the address by itself.
    EXPECT_FALSE(game.IsShown("confirmEmail"));

    // The amount is still in the field, and a third confirm with a working backend is accepted.
    game.Tap("cashAmount/confirm");
    EXPECT_TRUE(WasAccepted());
}

TEST_F(Payout, TheMinimumOfPointsIsTheBackendsOrElseTheGamesOwn) {
    Start();
    game.TolerateInLog("MIN_GP_OUT");
    // The first value is a usable minimum. The second is no number, so the game logs it and falls
    // back on its own 10,000 points.
    for (const auto& [value, shown] : {std::pair{"2500", "Minimum 2,500 Genius Cash ($2.5) to cash-out"},
                                       {"many", "Minimum 10,000 Genius Cash ($10) to cash-out"}}) {
        balance::ResponseSettingsGetDto settings;
        settings.add_settings()->set_key("MIN_GP_OUT");
        settings.mutable_settings(0)->set_value(value);
        game.Backend().Answer(rpc::kGetSettings, settings);
        // The settings are answered before the restart, so that the new run of the game starts
        // with them.
        game.Restart();
        game.WaitForScene(core::Scene::Level);

        // 2,499 points lie below both minimums, so the notice appears in either round and names
        // the one in force.
        AskForPoints("2499");
        game.Wait(1s);
        EXPECT_EQ(game.Text("notEnoughGp/text"), shown);
        game.Tap("earnMore");
        AskForPoints("2500");
        // 2,500 points reach the backend's minimum but not the game's own. The comparison goes
        // through std::string because two plain C strings would be compared by address.
        EXPECT_EQ(WasAccepted(), value == std::string("2500"));
    }
}

TEST_F(Payout, WithoutAUsableRateTheConversionDoesNotStartButCloses) {
    Start();
    game.TolerateInLog("no rate");
    // One answer without any rate and one with a rate of zero, by which points cannot be divided
    // into dollars.
    balance::ResponseCurrencyRatesDto none;
    balance::ResponseCurrencyRatesDto zero;
    zero.add_data()->set_rate(0);
    for (const auto& rates : {none, zero}) {
        game.Backend().Answer(rpc::kGetRate, rates);
        OpenConversion();
        game.Tap("paypal");
        game.Wait(1s);
        EXPECT_FALSE(game.IsShown("gpAmount"));
        // The choice of a method has to stay usable after the refusal, and back must close it.
        game.PressBack();
        game.WaitUntilGone("choosePaymentGp");
    }
}

}  // namespace
