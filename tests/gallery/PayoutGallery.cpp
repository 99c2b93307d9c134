/*
 * Goes through the paying out of cash and the conversion of genius points, saving a picture at
 * each step, refusals included. Each test logs in with the same large balances, shows the popup it
 * starts from directly, and then taps and types as a player would. One test holds back the answer
 * of the backend to show the waiting and what follows it.
 */
#include <gtest/gtest.h>

#include "core/popups/WaitingCover.h"
#include "core/popups/models/CashOutModels.h"
#include "support/game/GameDriver.h"

namespace {

using core::PopupNames;

void LogInRich(test::GameDriver& game) {
    game.Backend().Seed([](backend::Books& books) {
        books.balances.cash = 31'250;
        books.balances.geniusPoints = 18'420;
    });
    game.LogInAsGuest();
}

// The 0.8 s lets a popup or a message settle before it is pictured.
void Pose(test::GameDriver& game, const std::string& name) {
    game.Wait(0.8s);
    game.SavePicture(name);
}

TEST(Gallery, CashOut) {
    test::GameDriver game;
    LogInRich(game);
    game.ShowPopup(PopupNames::CASH_OUT_TUTORIALS_POPUP, std::make_shared<core::CashOutTutorialPopupModel>());
    Pose(game, "cash_out_tutorial");
    game.PressBack();

    // Kept in a variable because the same model is shown a second time, after the button for
    // earning more has led away from the first.
    const auto model = std::make_shared<core::ChoosePaymentMethodPopupModel>(31'250);
    game.ShowPopup(PopupNames::CHOOSE_PAYMENT_POPUP, model);
    Pose(game, "cash_out_method");
    game.Tap("paypal");
    game.EnterAmount("0");
    Pose(game, "cash_out_amount");
    // With the same balance 20 is turned down here and 275.50 accepted below, so it is the amount
    // that is too small.
    game.EnterAmount("20");
    Pose(game, "cash_out_not_enough");
    game.Tap("earnMore");

    game.ShowPopup(PopupNames::CHOOSE_PAYMENT_POPUP, model);
    game.Tap("paypal");
    game.EnterAmount("275.50");
    // The address lacks a top-level domain, so confirming it is refused, and the form stays open
    // for the right one.
    game.EnterEmail("robin@example");
    game.Tap("confirmEmail/confirm");
    Pose(game, "cash_out_email_refused");
    game.EnterEmail("robin@example.com");
    Pose(game, "cash_out_email");
    game.Tap("confirm");
    Pose(game, "cash_out_done");
}

TEST(Gallery, CashOutUnanswered) {
    test::GameDriver game;
    LogInRich(game);
    // Has to come before the confirmation, or the request would already be answered.
    game.Backend().Hold(test::rpc::kCreateTicket);
    game.ShowPopup(PopupNames::CHOOSE_PAYMENT_POPUP, std::make_shared<core::ChoosePaymentMethodPopupModel>(31'250));
    game.Tap("paypal");
    game.EnterAmount("250");
    game.EnterEmail("robin@example.com");
    game.Tap("confirmEmail/confirm");
    Pose(game, "cash_out_sending");
    // Added to the 0.8 s already spent in the pose above, this goes past the whole patience of the
    // cover.
    game.Wait(core::WaitingCover::kPatience);
    Pose(game, "cash_out_unanswered");
    game.Backend().Heal();
}

TEST(Gallery, Conversion) {
    test::GameDriver game;
    LogInRich(game);
    game.ShowPopup(PopupNames::GENIUS_POINTS_TUTORIALS_POPUP, std::make_shared<core::GeniusPointsTutorialPopupModel>());
    Pose(game, "conversion_tutorial");
    game.PressBack();

    game.ShowPopup(PopupNames::CHOOSE_PAYMENT_GP_POPUP,
                   std::make_shared<core::ChoosePaymentMethodGeniusPointsModel>(18'420));
    Pose(game, "conversion_method");
    game.Tap("amazon");
    game.Type("amount", "2500");
    Pose(game, "conversion_amount");
    game.Tap("confirm");
    Pose(game, "conversion_not_enough");
}

}  // namespace
