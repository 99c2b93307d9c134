/*
 * Brings about situations in which one thing lies over another or follows it at an awkward moment:
 * popups stacked on popups, a lesson interrupted by a popup or a second tap, a list turned to its
 * end, and an address longer than its field. Popups are mostly shown directly with models made by
 * hand, so a test needn't play its way to a prize. The waits choose the moment of an animation, so
 * changing one changes what its picture shows.
 */
#include <gtest/gtest.h>

#include "core/popups/models/CashOutModels.h"
#include "core/popups/models/ScratchModels.h"
#include "core/popups/models/WinModels.h"
#include "meta/popups/daily_bonus/DailyRewardConfirmPopupController.h"
#include "meta/popups/gift/LevelCongratulationPopupController.h"
#include "meta/popups/rewards/RewardPopupModels.h"
#include "play/level/CrosswordManager.h"
#include "support/game/GameDriver.h"

namespace {

using core::PopupNames;
using core::TypeCurrency;

// The level gift that comes while the daily gift's box is opening, held back until the prize is out, and after.
TEST(Gallery, GiftThatComesDuringTheDailyGiftsOpening) {
    test::GameDriver game;
    game.ReturnToLevel(4);
    dailyReward::ResponseDailyRewardDto claim;
    // The claim is filled in by hand as the answer of the server would be, with 100 coins as the
    // prize.
    claim.mutable_dailyreward()->set_daylevel(3);
    claim.mutable_prize()->set_currency(static_cast<int>(TypeCurrency::COIN_CURRENCY));
    claim.mutable_prize()->set_amount(100);
    auto& popups = game.Service<core::PopupManager>();
    popups.ShowPopup(PopupNames::DAILY_REWARD_CONFIRM_POPUP, std::make_shared<meta::DailyRewardConfirmPopupModel>(
                                                                 claim, game.Player(), game.Player().BalancesTaken()));
    // Lets the daily box begin to open, so that the gift below is asked for in the middle of it.
    game.Wait(0.4s);
    core::LevelData level;
    // A single word of nine blank letters stands for the level that the gift leads to. The level
    // is moved into the model, so it can't be used again after that.
    level.words.emplace_back(std::vector<core::LetterModelData>(9));
    popups.ShowPopup(
        PopupNames::LEVEL_CONGRATULATION_GIFT,
        std::make_shared<meta::LevelCongratulationPopupModel>(TypeCurrency::COIN_CURRENCY, "50", std::move(level), 50));
    game.Wait(0.5s);
    game.SavePicture("stacked_daily_box_opening_gift_waits");
    // Waits for the prize itself and not for a fixed time, since the gift is held back until then.
    game.WaitFor("dailyReward/reward");
    game.Wait(0.8s);
    game.SavePicture("stacked_gift_box_opening_over_daily");
    game.Wait(1.5s);
    game.SavePicture("stacked_gift_opened_over_daily");
}

TEST(Gallery, StackedPopups) {
    test::GameDriver game;
    game.ReturnToLevel(4);
    game.OpenDailyBonus();
    core::LevelData level;
    level.words.emplace_back(std::vector<core::LetterModelData>(9));
    game.ShowPopup(PopupNames::LEVEL_CONGRATULATION_GIFT, std::make_shared<meta::LevelCongratulationPopupModel>(
                                                              TypeCurrency::COIN_CURRENCY, "50", std::move(level), 50));
    game.Wait(2s);
    game.SavePicture("stacked_gift_over_bonus");
    // Collecting the gift closes the upper popup, and the daily bonus should be whole again
    // beneath it.
    game.Tap("gift/collect");
    game.Wait(1s);
    game.SavePicture("stacked_bonus_again");
    // Clears the daily bonus away before the second stack is built.
    game.PressBack();
    game.Wait(1s);

    scratchCard::ResponseScratchCardDto card;
    card.set_currency(static_cast<int>(TypeCurrency::COIN_CURRENCY));
    card.set_amount(100);
    for (int cell = 0; cell < 9; ++cell) {
        card.add_payload("2:100");
    }
    // The three popups are shown without hiding any, so their order here is the order of the
    // stack, with the scratch card at the bottom.
    game.ShowPopup(PopupNames::SCRATCH_SILVER_POPUP,
                   std::make_shared<core::ScratchPopupModel>(card, core::ScratchCardType::DAILY, false));
    game.ShowPopup(PopupNames::ANIMATION_COINS_POPUP, std::make_shared<meta::AnimationCoinsPopupModel>(150, nullptr));
    game.ShowPopup(PopupNames::CONGRATULATION_POPUP,
                   std::make_shared<core::CongratulationPopupModel>(TypeCurrency::COIN_CURRENCY, "100", 100));
    game.Wait(1s);
    game.SavePicture("stacked_prizes_over_scratch");
}

TEST(Gallery, PlayScreenStrip) {
    // Both screens go through the same steps, and the suffix keeps the tall pictures from
    // overwriting the others.
    for (const auto& [suffix, screen] :
         {std::pair{"", test::GameDriver::kPhone}, {"_tall", test::GameDriver::kTallPhone}}) {
        {
            // The inner block ends this game before the next one is made, so the two don't live at
            // the same time, and the armed target doesn't carry over to the swipe.
            test::GameDriver game({.screen = screen});
            game.ReturnToLevel(12);
            game.Tap("target");
            game.Wait(0.5s);
            game.SavePicture(fmt::format("strip_target_hint{}", suffix));
        }
        test::GameDriver game({.screen = screen});
        game.ReturnToLevel(12);
        game.Swipe(game.Service<play::CrosswordManager>().CurrentLevelData().words.at(0).GetWord());
        game.Wait(0.35s);
        game.SavePicture(fmt::format("strip_word_rise{}", suffix));
    }
}

TEST(Gallery, LessonAfterAPopup) {
    test::GameDriver game;
    game.ReturnAsGuest();
    game.Wait(1s);
    game.TapAt(game.PositionOf(game.Find("scratchCard")));
    game.Tap("scratchCard");
    game.Wait(1s);
    game.SavePicture("lesson_under_scratch");
    game.PressBack();
    // Going back from an unscratched card raises a question, and the lesson shows again only after
    // it is answered.
    game.Tap("question/yes");
    game.Wait(1s);
    game.SavePicture("lesson_after_scratch");
    game.Swipe("CAT");
    game.Wait(1.2s);
    game.SavePicture("lesson_second");
}

TEST(Gallery, LessonAfterADoubleTapOnTheMap) {
    test::GameDriver game;
    game.LogInAsGuest();
    game.OpenCityOf(1);
    // The position is kept from before the first tap, because by the second one the map may have
    // given way to the level and its button could no longer be found.
    const engine::Vec2 level = game.PositionOf(game.Find("worldMap/level1"));
    game.TapAt(level);
    // Makes the second tap land on the lesson that has just appeared and not on the map.
    game.WaitFor("lessonShade");
    game.TapAt(level);
    game.Wait(1s);
    game.SavePicture("lesson_after_double_tap");
}

TEST(Gallery, CountriesListEnds) {
    test::GameDriver game;
    game.Backend().Seed([](backend::Books& books) { books.levelsCompleted = 27; });
    game.LogInAsGuest();
    game.WaitForMap();
    game.Tap("earth");
    game.Wait(1s);
    game.TurnWheel(game.Find("countriesScroll").WorldPosition(), 4);
    game.Wait(1s);
    game.SavePicture("countries_cuba_locked");
    // Turns the other way and ten times as far as before, to bring the list to its end.
    game.TurnWheel(game.Find("countriesScroll").WorldPosition(), -40);
    game.Wait(1s);
    game.SavePicture("countries_list_end");
}

TEST(Gallery, LongAddress) {
    test::GameDriver game;
    game.Backend().Seed([](backend::Books& books) { books.balances.cash = 31'250; });
    game.LogInAsGuest();
    // The model is given the same sum that was seeded, so the popup and the backend agree on the
    // balance.
    game.ShowPopup(PopupNames::CHOOSE_PAYMENT_POPUP, std::make_shared<core::ChoosePaymentMethodPopupModel>(31'250));
    game.Tap("paypal");
    game.EnterAmount("275.50");
    game.Type("confirmEmail/email", "robin.featherstonehaugh-montgomery@correspondence.example.com");
    game.Wait(0.8s);
    game.SavePicture("cash_out_long_address");
    // Moves the focus to the other field, to show how the long address looks once its own field
    // has been left.
    game.Tap("confirmEmail/emailAgain");
    game.Wait(0.5s);
    game.SavePicture("cash_out_long_address_left");
}

}  // namespace
