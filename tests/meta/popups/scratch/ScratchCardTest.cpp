/*
 * Plays the daily scratch card from the draw to the counters, including giving it up, failed calls
 * and answers that arrive out of order. Most tests patch the backend's rules so that the prize is
 * known, open the card from a level, scratch or close it, and compare books and screen. Two
 * booking paths matter throughout: cash is booked when the player's side confirms it, while other
 * prizes are booked at the draw and must not be added again when the card ends.
 */
#include <gtest/gtest.h>

#include "core/audio/MusicManager.h"
#include "core/popups/WaitingCover.h"
#include "support/game/BothBackends.h"

namespace {

namespace rpc = test::rpc;

// A game in which the daily card always wins this prize.
test::GameOptions Winning(const std::string& currency, int amount) {
    // The doubled braces are fmt's escapes for literal ones. Since the patch lists a single prize,
    // the draw has no other to choose, whatever the weight.
    return {.rulesPatch =
                fmt::format(R"({{"scratchCards": {{"prizes": [{{"currency": "{}", "amount": {}, "weight": 1}}]}}}})",
                            currency, amount)};
}

void OpenTodaysCard(test::GameDriver& game) {
    game.ReturnToLevel(2);
    game.Tap("scratchCard");
    game.WaitFor("scratch");
}

// The pause after the popup has gone gives the counters time to settle before a test compares
// them.
void TakeReward(test::GameDriver& game) {
    game.Tap("congratulation/collect");
    game.WaitUntilGone("scratch");
    game.Wait(4s);
}

// Takes x and y as fractions of the item's size, so 0.5, 0.5 is its middle, and reads that point
// from a picture of the whole scene.
QColor ColorAt(test::GameDriver& game, QQuickItem& item, double x, double y) {
    return game.Screenshot().pixelColor(item.mapToScene({item.width() * x, item.height() * y}).toPoint());
}

class ScratchCard : public test::AgainstBothBackends {};

TEST_P(ScratchCard, EveryKindOfPrizeEndsUpOnceInTheBooksAndOnTheScreen) {
    for (const char* name : {"REAL_CURRENCY", "COIN_CURRENCY", "HEART_CURRENCY", "GP_CURRENCY", "BOOSTER_LIGHT_BULB",
                             "BOOSTER_TARGET", "BOOSTER_WAND"}) {
        SCOPED_TRACE(name);
        const backend::Currency currency = backend::CurrencyNamed(name).value();
        const bool cash = currency == backend::Currency::Cash;
        test::GameDriver game(Against(Winning(name, 250)));
        game.ReturnToLevel(2);
        // Copied before the card is tapped, because the draw itself already books any prize but
        // cash; a later copy would count it twice.
        backend::Balances expected = game.Books().balances;
        expected.Credit({currency, 250});

        game.Tap("scratchCard");
        game.ScratchCard();
        // Cash is counted in cents, so 250 appears as 2.50, and the card and the congratulation
        // write the currency differently.
        EXPECT_EQ(game.Text("scratch/count"), cash ? "USD 2.50" : "250");
        // Once scratched, the card can no longer be closed and so given up.
        EXPECT_FALSE(game.CanTap("scratch/close"));
        game.WaitFor("congratulation/amount");
        EXPECT_EQ(game.Text("congratulation/amount"), cash ? "$2.50" : "250");
        TakeReward(game);

        EXPECT_EQ(game.Books().balances, expected);
        EXPECT_EQ(game.ShownBalances(), expected);
        // Cash needs a confirming call before it is booked; for the other prizes such a call would
        // be one too many.
        EXPECT_EQ(game.Backend().CallCount(rpc::kConfirmCash), cash ? 1 : 0);
    }
}

TEST_P(ScratchCard, OnlyTheThreeCellsWithThePrizeLightUp) {
    test::GameDriver game(Against());
    OpenTodaysCard(game);
    EXPECT_TRUE(game.Log().Has(R"("payload":[")")) << "the answer is logged as JSON";
    game.ScratchCard();
    game.Wait(1.5s);
    std::vector<std::string> lit;
    // The search returns the lights of unlit cells as well, so opacity tells which are lit. The
    // count is then read from the same cell, through the light's parent.
    for (QQuickItem* light : game.FindAll("scratch/light")) {
        if (light->opacity() > 0) {
            lit.push_back(light->parentItem()->findChild<engine::Label*>("count")->Text());
        }
    }
    ASSERT_EQ(lit.size(), 3);
    // Three lit cells are not enough: all of them must carry the same prize.
    EXPECT_EQ(std::ranges::count(lit, lit[0]), 3);
}

TEST_P(ScratchCard, AFastFingerLeavesNoGapAndAnsweringNoCoversTheCardAgain) {
    test::GameDriver game(Against());
    OpenTodaysCard(game);
    game.Wait(2s);
    // Declared after the game, so the subscription ends before the game it listens to is
    // destroyed.
    engine::Lifetime life;
    int scratches = 0;
    game.Service<core::MusicManager>().OnPlayed().Subscribe(
        life, [&](core::SoundsNames sound) { scratches += sound == core::SoundsNames::Scratching ? 1 : 0; });
    engine::Node& foil = game.Find("foil");
    // A third of the width is the border between the first two columns, and a sixth of the height
    // is the middle of the top row. A stroke that cleared only the spots it was sampled at could
    // leave foil here.
    const auto betweenCells = [&] { return ColorAt(game, foil, 1.0 / 3, 1.0 / 6); };
    const QColor covered = betweenCells();

    game.ScratchRow(0);
    game.ScratchRow(0);
    game.Wait(1s);
    EXPECT_NE(betweenCells(), covered);
    // Covers both strokes over the same row; a sound for each of three cells on each stroke would
    // make six.
    EXPECT_EQ(scratches, 3);

    game.Tap("scratch/close");
    game.Tap("question/no");
    game.Wait(1s);
    EXPECT_EQ(betweenCells(), covered);
    // The top row was scratched before the card was covered again. If that progress had been kept,
    // these two rows would complete the card and remove the foil; it has to take the top row once
    // more.
    game.ScratchRow(1);
    game.ScratchRow(2);
    EXPECT_TRUE(game.IsShown("foil"));
    game.ScratchRow(0);
    EXPECT_FALSE(game.IsShown("foil"));
}

TEST_P(ScratchCard, AForfeitedCardIsGoneUntilTheNextDay) {
    test::GameDriver game(Against(Winning("REAL_CURRENCY", 50)));
    OpenTodaysCard(game);
    game.Wait(1s);
    game.PressBack();
    game.Tap("question/yes");
    game.Tap("scratchCard");
    game.Wait(0.5s);
    EXPECT_TRUE(game.Shows("A new scratch card will be here tomorrow!"));
    EXPECT_EQ(game.Text("scratchCard/caption"), "Tomorrow");
    // The second tap asks the backend again, and its answer leads to the message instead of a
    // card.
    EXPECT_EQ(game.Backend().CallCount(rpc::kGetDailyCard), 2);
    EXPECT_EQ(game.Books().balances.cash, 0);

    game.SkipAhead(24h);
    game.Tap("scratchCard");
    game.WaitFor("scratch");
}

// The backend books every prize but cash as it hands out the card, and keeps it when the card is given up; a reading
// of the balances that has brought it in already is not added to.
TEST_P(ScratchCard, AGivenUpCardLeavesOnTheCountersWhatTheBackendBooked) {
    struct Case {
        const char* currency;
        bool readBeforeGivingUp = false;
    };
    const Case cases[] = {{"COIN_CURRENCY"},      {"HEART_CURRENCY"},      {"GP_CURRENCY"},
                          {"BOOSTER_LIGHT_BULB"}, {"BOOSTER_TARGET"},      {"BOOSTER_WAND"},
                          {"REAL_CURRENCY"},      {"COIN_CURRENCY", true}, {"BOOSTER_WAND", true}};
    for (const Case& card : cases) {
        SCOPED_TRACE(fmt::format("{}{}", card.currency, card.readBeforeGivingUp ? ", read before" : ""));
        const backend::Currency currency = backend::CurrencyNamed(card.currency).value();
        test::GameDriver game(Against(Winning(card.currency, 3)));
        game.ReturnToLevel(2);
        backend::Balances expected = game.Books().balances;
        // A card given up is never confirmed, so for cash the expected balances stay as they were.
        if (currency != backend::Currency::Cash) {
            expected.Credit({currency, 3});
        }
        game.Tap("scratchCard");
        game.WaitFor("scratch");
        game.Wait(1s);
        if (card.readBeforeGivingUp) {
            // Brings the prize of 3 into the counters early. Adding it again when the card is
            // given up would show 3 more than the books.
            game.Player().ReadBalances();
            game.Settle();
        }
        game.Tap("scratch/close");
        game.Tap("question/yes");
        game.WaitUntilGone("scratch");

        EXPECT_EQ(game.Books().balances, expected);
        EXPECT_EQ(game.ShownBalances(), expected);
        EXPECT_EQ(game.Backend().CallCount(rpc::kConfirmCash), 0);
    }
}

TEST_P(ScratchCard, APrizeThatABalanceReadHasBroughtIsNotAddedAgain) {
    test::GameDriver game(Against(Winning("COIN_CURRENCY", 40)));
    OpenTodaysCard(game);
    // The 40 coins are booked once the card is open, so the answer to this unrelated change
    // already carries them to the counter.
    game.Player().ChangeGP(5, core::TypeBalance::PER_LEVEL);
    game.ScratchCard();
    TakeReward(game);
    EXPECT_EQ(game.Player().GetCoinsValue(), game.Books().balances.coins);
}

// A light bulb's coins are charged before the card is drawn and answered after the draw, booked before it or after it:
// the charge's answer may hold the prize or not, and the counters end on the books whatever is done with the card.
TEST_P(ScratchCard, APrizeDrawnWhileACoinChargeIsOutIsCountedOnce) {
    // The values index kCardNames, so both lists must keep the same order.
    enum Card { GivenUp, Collected, GivenUpBeforeTheAnswer };
    constexpr std::array kCardNames{"given up", "collected", "given up before the answer"};
    for (const bool bookedBeforeTheDraw : {false, true}) {
        for (const Card card : {GivenUp, Collected, GivenUpBeforeTheAnswer}) {
            SCOPED_TRACE(fmt::format("booked {} the draw, the card {}", bookedBeforeTheDraw ? "before" : "after",
                                     kCardNames.at(card)));
            test::GameDriver game(Against(Winning("COIN_CURRENCY", 50)));
            game.Backend().Seed([](backend::Books& books) {
                books.balances.coins = 600;
                books.balances.lightBulbs = 0;
            });
            game.ReturnToLevel(6);
            game.TapLightBulbWithItsChargeHeld(bookedBeforeTheDraw);
            game.Tap("scratchCard");
            game.WaitFor("scratch");
            // In the first two cases the charge is answered while the card is still covered; in
            // the third it stays out until the card has gone.
            if (card != GivenUpBeforeTheAnswer) {
                game.Backend().Release(rpc::kUpdateBalance);
                game.Wait(1s);
            }
            if (card == Collected) {
                game.ScratchCard();
                TakeReward(game);
            } else {
                game.Tap("scratch/close");
                game.Tap("question/yes");
                game.WaitUntilGone("scratch");
            }
            game.Backend().Release(rpc::kUpdateBalance);
            game.Wait(1s);

            // The charge and the prize cancel out at 600. A prize counted twice would give 650,
            // and one lost would give 550.
            EXPECT_EQ(game.Books().balances.coins, 600 - 50 + 50);
            EXPECT_EQ(game.ShownBalances(), game.Books().balances);
        }
    }
}

TEST_P(ScratchCard, CashCanBeCollectedAgainAfterAFailedOrUnansweredConfirmation) {
    test::GameDriver game(Against(Winning("REAL_CURRENCY", 200)));
    game.TolerateFailedCalls();
    OpenTodaysCard(game);
    // The first confirmation fails, which brings up the collect button. The second is held until
    // the waiting cover's patience runs out and the button works again, and the third joins it.
    // Healing lets them be answered, and the 200 must still be booked and shown once.
    game.Backend().Fail(rpc::kConfirmCash);
    game.ScratchCard();
    game.WaitFor("scratch/collect");
    game.Backend().Hold(rpc::kConfirmCash);
    game.Tap("scratch/collect");
    game.Wait(core::WaitingCover::kPatience);
    game.Tap("scratch/collect");
    game.Settle();
    game.Backend().Heal();
    TakeReward(game);

    EXPECT_FALSE(game.IsShown("congratulation"));
    EXPECT_EQ(game.Books().balances.cash, 200);
    EXPECT_EQ(game.Player().GetRealMoneyValue(), 200);
}

TEST_P(ScratchCard, ClosingAnUnconfirmedCardStillClaimsItsCash) {
    test::GameDriver game(Against(Winning("REAL_CURRENCY", 200)));
    game.TolerateFailedCalls();
    OpenTodaysCard(game);
    game.Backend().Fail(rpc::kConfirmCash);
    game.ScratchCard();
    game.WaitFor("scratch/collect");
    game.Backend().Heal();
    // Closing sends the confirmation again rather than giving the card up, so the cash arrives
    // without a tap on collect.
    game.Tap("scratch/close");
    game.WaitUntilGone("scratch");
    EXPECT_EQ(game.Player().GetRealMoneyValue(), 200);
}

TEST_P(ScratchCard, TheButtonWorksAgainAfterAFailedDraw) {
    test::GameDriver game(Against());
    game.TolerateFailedCalls();
    game.ReturnToLevel(2);
    game.Backend().Fail(rpc::kGetDailyCard);
    game.Tap("scratchCard");
    game.Wait(1s);
    // A failed draw opens no card, and it must not leave the button blocked for the next try.
    EXPECT_FALSE(game.IsShown("scratch"));
    game.Backend().Heal();
    game.Tap("scratchCard");
    game.WaitFor("scratch");
}

QUILLORY_AGAINST_BOTH_BACKENDS(ScratchCard);

}  // namespace
