/*
 * Pictures of the silver scratch card, first with a card built here and shown directly, then by
 * way of the button that opens it in the game. The first two tests use ShowCard for a card with a
 * known prize and then rub it; the last one closes its card unscratched.
 */
#include <gtest/gtest.h>

#include "core/popups/models/ScratchModels.h"
#include "support/game/GameDriver.h"

namespace {

using core::TypeCurrency;

void ShowCard(test::GameDriver& game, TypeCurrency currency, int amount) {
    scratchCard::ResponseScratchCardDto card;
    card.set_currency(static_cast<int>(currency));
    card.set_amount(amount);
    const std::string prize = fmt::format("{}:{}", card.currency(), amount);
    // Nine cells, in which only the prize comes three times, at places 1, 6 and 8; the other six
    // all differ. With 100 coins as the prize, the cell of 50 coins is a different text and makes
    // no fourth match.
    for (const std::string& cell :
         std::vector<std::string>{prize, "HEART_CURRENCY:3", "BOOSTER_WAND:1", "GP_CURRENCY:200", "BOOSTER_TARGET:1",
                                  prize, "BOOSTER_LIGHT_BULB:2", prize, "COIN_CURRENCY:50"}) {
        card.add_payload(cell);
    }
    game.ReturnToLevel(4);
    game.ShowPopup(core::PopupNames::SCRATCH_SILVER_POPUP,
                   std::make_shared<core::ScratchPopupModel>(card, core::ScratchCardType::DAILY, false));
    game.Wait(1s);
}

TEST(Gallery, ScratchCardWithCoins) {
    test::GameDriver game;
    ShowCard(game, TypeCurrency::COIN_CURRENCY, 100);
    game.SavePicture("scratch_new");

    game.PressAt({-1.7, 1.2});
    for (const engine::Vec2 point :
         {engine::Vec2{0.2, 1.5}, {-1.6, 0.5}, {1.5, 1.3}, {-1.5, -0.3}, {0.2, 0}, {0.8, 0}}) {
        game.MoveTo(point);
        game.Wait(0.05s);
    }
    // The press is let go only after this picture, which therefore shows the card in the middle of
    // the stroke.
    game.SavePicture("scratch_rubbed");
    game.Release();

    game.ScratchRow(2);
    game.Wait(0.7s);
    game.SavePicture("scratch_coins");
}

TEST(Gallery, ScratchCardWithCash) {
    test::GameDriver game;
    game.TolerateFailedCalls();
    // Set before the card is scratched, so that the confirmation already fails when the game first
    // asks for it.
    game.Backend().Fail(test::rpc::kConfirmCash);
    ShowCard(game, TypeCurrency::REAL_CURRENCY, 200);
    game.ScratchCard();
    game.Wait(1.4s);
    game.SavePicture("scratch_cash");
    game.Wait(2s);
    game.SavePicture("scratch_unconfirmed");
}

TEST(Gallery, ScratchCardButton) {
    test::GameDriver game;
    game.ReturnToLevel(4);
    game.Wait(2s);
    game.SavePicture("scratch_button");
    game.Tap("scratchCard");
    game.Tap("scratch/close");
    game.Tap("question/yes");
    // The same button once more, after the card was closed and the question answered with yes.
    game.Tap("scratchCard");
    game.Wait(0.8s);
    game.SavePicture("scratch_button_spent");
}

}  // namespace
