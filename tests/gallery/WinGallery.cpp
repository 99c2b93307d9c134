/*
 * Pictures of what follows a won level: the win screen, its gift, the flight to the next level,
 * and the popups for prizes and word lists. Each test first puts the guest on a level with
 * ReachLevel, then shows the win or a popup directly instead of playing for it. SaveAfter counts
 * its time from the step before, so a changed wait also shifts the later pictures of the same
 * animation.
 */
#include <gtest/gtest.h>

#include "core/popups/models/WinModels.h"
#include "meta/popups/gift/LevelCongratulationPopupController.h"
#include "meta/popups/rewards/RewardPopupModels.h"
#include "support/game/FoundWords.h"
#include "support/game/GameDriver.h"

namespace {

using core::PopupNames;
using core::TypeCurrency;

// For level 25 the books get 24 completed levels, which leaves the 25th as the next to play. The
// seed has to come before the guest returns, since the login brings the books into the game.
void ReachLevel(test::GameDriver& game, int level) {
    game.Backend().Seed([level](backend::Books& books) {
        books.levelsCompleted = level - 1;
        books.rewardCollectedToday = true;
    });
    game.ReturnAsGuest();
}

void SaveAfter(test::GameDriver& game, engine::Seconds time, const std::string& picture) {
    game.Wait(time);
    game.SavePicture(picture);
}

TEST(Gallery, Win) {
    test::GameDriver game;
    ReachLevel(game, 25);
    game.ShowWin(25);
    // The waits add up: the pictures are taken 1 s, 1.8 s and 3.8 s after ShowWin.
    SaveAfter(game, 1s, "win_stars");
    SaveAfter(game, 0.8s, "win_chest_bursts");
    SaveAfter(game, 2s, "win_reward");
    game.Tap("win/claim");
    SaveAfter(game, 0.7s, "win_claimed");
    game.PlayOnToNextLevel();

    game.ShowWin(32);
    SaveAfter(game, 1.8s, "win_genius_points");
    // Resized while the win is up, so the picture shows an open popup fitting itself to the new
    // screen.
    game.Resize(test::ScreenDriver::kTallPhone);
    SaveAfter(game, 2s, "win_tall");
}

// Until the gift's draw is answered, the ways on wait for it.
TEST(Gallery, WinAwaitingItsGift) {
    test::GameDriver game;
    ReachLevel(game, 7);
    // Held before the win is shown; a later hold could miss the request for the gift.
    game.Backend().Hold(test::rpc::kGetLevelGift);
    game.Backend().Seed([](backend::Books& books) { books.giftDue = true; });
    game.ShowWin(7);
    SaveAfter(game, 2s, "win_awaiting_gift");
    game.Backend().Release(test::rpc::kGetLevelGift);
    // More than a picture: the test fails here if the late answer no longer brings the gift.
    game.WaitFor("gift");
}

TEST(Gallery, Flight) {
    test::GameDriver game;
    ReachLevel(game, 20);
    game.ShowWin(20);
    game.Tap("win/claim");
    game.Tap("win/next");
    game.WaitFor("flight");
    SaveAfter(game, 1.5s, "flight_climbing");
    SaveAfter(game, 1s, "flight_landing");
    // Waited for by name, as the flight's length is not fixed here.
    game.WaitFor("flight/arrival");
    SaveAfter(game, 0.8s, "flight_arrival");
}

TEST(Gallery, LevelGift) {
    test::GameDriver game;
    ReachLevel(game, 7);
    game.ShowWin(7);
    // Every call builds its own level, a single word of 17 default letters, because the model
    // takes it over by move. The wait in front gives the win, or the gift closed just before, time
    // to finish.
    const auto give = [&game](TypeCurrency currency, const std::string& text) {
        core::LevelData level;
        level.words.emplace_back(std::vector<core::LetterModelData>(17));
        game.Wait(2s);
        game.ShowPopup(PopupNames::LEVEL_CONGRATULATION_GIFT,
                       std::make_shared<meta::LevelCongratulationPopupModel>(currency, text, std::move(level), 1));
    };
    give(TypeCurrency::COIN_CURRENCY, "50");
    SaveAfter(game, 0.2s, "gift_opening");
    SaveAfter(game, 2s, "gift_coins");
    game.Tap("gift/info");
    SaveAfter(game, 0.5s, "gift_info");
    game.PressBack();
    give(TypeCurrency::REAL_CURRENCY, "0.25");
    SaveAfter(game, 2s, "gift_cash");
    game.PressBack();
    give(TypeCurrency::EMPTY, "");
    game.SavePicture("gift_no_prize");
}

TEST(Gallery, PrizesAndWordLists) {
    // One row for each popup: the picture's name, the popup and its model. A further popup needs
    // only a further row.
    const std::tuple<const char*, PopupNames, std::shared_ptr<core::BasePopupModel>> popups[] = {
        {"congratulation", PopupNames::CONGRATULATION_POPUP,
         std::make_shared<core::CongratulationPopupModel>(TypeCurrency::BOOSTER_LIGHT_BULB, "2", 2)},
        {"reward_genius_points", PopupNames::ANIMATION_BRAIN_POPUP,
         std::make_shared<meta::AnimatioBrainPopupModel>(200, nullptr)},
        {"reward_cash", PopupNames::ANIMATION_BUCKS_POPUP,
         std::make_shared<meta::AnimationBucksPopupModel>(250, nullptr)},
        {"reward_coins", PopupNames::ANIMATION_COINS_POPUP,
         std::make_shared<meta::AnimationCoinsPopupModel>(100, nullptr)},
        {"reward_hearts", PopupNames::ANIMATION_HEART_POPUP,
         std::make_shared<meta::AnimationHeartPopupModel>(3, nullptr)},
        {"bonus_words", PopupNames::BONUS_WORDS_POUP,
         test::FoundWords<core::BonusWordsPopupModel>(
             {{"arts", ""}, {"rats", ""}, {"tar", ""}, {"tars", ""}, {"tsar", ""}})},
        {"dictionary", PopupNames::DICTIONARY_POPUP,
         test::FoundWords<core::DictionaryPopupModel>(
             {{"star",
               "A huge ball of glowing gas, far out in space, that is seen as a point of light in the night sky. Also "
               "a shape with five or more points, or somebody who is famous for acting, singing or sport."},
              {"art", ""},
              {"rat", ""}})},
    };
    test::GameDriver game;
    ReachLevel(game, 7);
    for (const auto& [picture, name, model] : popups) {
        game.ShowPopup(name, model);
        SaveAfter(game, 0.9s, picture);
        // Hidden by name, which works alike for all seven whatever buttons they have, and keeps
        // one popup from covering the next.
        game.Service<core::PopupManager>().HidePopup(name);
    }
}

}  // namespace
