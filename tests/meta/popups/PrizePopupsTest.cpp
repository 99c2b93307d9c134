/*
 * Checks the popups that hand out prizes: what they say, what flies to the balance when collected,
 * and how two of them queue. The sky popup is opened first because the flight signals are sent on
 * its bus; the fixture listens there and writes them down as text. A case shows a popup with a
 * model, taps collect and compares that text. The last case reads prize tables from JSON without a
 * game.
 */
#include <gtest/gtest.h>

#include "core/popups/models/WinModels.h"
#include "core/signals/Signals.h"
#include "meta/popups/daily_bonus/DailyRewardConfirmPopupController.h"
#include "meta/popups/gift/LevelCongratulationPopupController.h"
#include "meta/popups/rewards/CongratulationPopupController.h"
#include "meta/popups/rewards/RewardPopupModels.h"
#include "support/game/GameDriver.h"

namespace {

using core::PopupNames;
using core::TypeCurrency;

class PrizePopups : public testing::Test {
protected:
    void SetUp() override {
        game.Launch();
        // Must come before the subscriptions, which need the sky's component to exist.
        game.ShowPopup(PopupNames::SKY_BG_POPUP, std::make_shared<core::SkyBgModel>());
        const engine::SignalBus& signals = game.Find<engine::Component>("sky").Signals();
        signals.Subscribe<core::CoinsFlyAnimationSignal>(life, [this](const auto& s) { Note("coins", s.coins); });
        signals.Subscribe<core::GpFlyAnimationSignal>(life, [this](const auto& s) { Note("points", s.CountBrains); });
        signals.Subscribe<core::HeartFlyAnimationSignal>(life, [this](const auto& s) { Note("hearts", s.count); });
    }

    // Entries are joined without a separator, so a second, unexpected flight would also break the
    // comparisons.
    void Note(std::string_view what, int count) { flown += fmt::format("{} {}", count, what); }

    void Congratulate(TypeCurrency currency, const std::string& text, int amount) {
        game.ShowPopup(PopupNames::CONGRATULATION_POPUP,
                       std::make_shared<core::CongratulationPopupModel>(currency, text, amount));
    }

    test::GameDriver game;
    engine::Lifetime life;
    std::string flown;
};

TEST_F(PrizePopups, EachRewardReadsAndFliesInItsOwnWay) {
    int collected = 0;
    const auto count = [&collected] { ++collected; };
    // Kept by name because its flight is started by hand at the end.
    const auto hearts = std::make_shared<meta::AnimationHeartPopupModel>(3, count);
    const std::tuple<PopupNames, std::shared_ptr<core::BasePopupModel>, const char*, const char*> cases[] = {
        {PopupNames::ANIMATION_BRAIN_POPUP, std::make_shared<meta::AnimatioBrainPopupModel>(9, count), "9", "9 points"},
        {PopupNames::ANIMATION_BUCKS_POPUP, std::make_shared<meta::AnimationBucksPopupModel>(5, count), "0.05", ""},
        {PopupNames::ANIMATION_COINS_POPUP, std::make_shared<meta::AnimationCoinsPopupModel>(7, count), "7", "7 coins"},
        {PopupNames::ANIMATION_HEART_POPUP, hearts, "3", ""},
    };
    for (const auto& [name, model, amount, flight] : cases) {
        game.ShowPopup(name, model);
        EXPECT_EQ(game.Text("amount"), amount);
        game.Tap("collect");
        game.WaitUntilGone("collect");
        // Takes the recorded flights and empties the record, so the next reward starts from
        // nothing.
        EXPECT_EQ(std::exchange(flown, {}), flight);
    }
    EXPECT_EQ(collected, 4);

    // Collecting hearts sends no flight by itself; the model sends it when asked.
    hearts->showFlyHeartAnimation();
    EXPECT_EQ(flown, "3 hearts");
}

TEST_F(PrizePopups, OnlyCashSparklesAndRingsTheTill) {
    Congratulate(TypeCurrency::REAL_CURRENCY, "2.00", 200);
    EXPECT_TRUE(game.IsShown("cashSparkle"));
    game.Tap("congratulation/collect");
    EXPECT_TRUE(game.Service<core::MusicManager>().IsPlaying(core::SoundsNames::CashRing));

    Congratulate(TypeCurrency::COIN_CURRENCY, "50", 50);
    EXPECT_FALSE(game.IsShown("cashSparkle"));
    game.Tap("congratulation/collect");
    // The record has not been emptied since the cash prize, so this also shows that cash flew
    // nowhere.
    EXPECT_EQ(flown, "50 coins");
}

TEST_F(PrizePopups, ACurrencyWithoutARowOpensNothing) {
    game.TolerateInLog("Type PREMIUM_CURRENCY is not contains in map");
    Congratulate(TypeCurrency::PREMIUM_CURRENCY, "1", 1);
    EXPECT_FALSE(game.IsShown("congratulation"));
}

// The daily gift and the level gift, each of which lets its prize out of a box once it has opened.
struct BoxedPrize {
    // Together these describe a gift well enough for one case to run it in either order, as the
    // first popup or as the one that has to wait.
    PopupNames name;
    // What is seen of it while nothing covers it.
    const char* button;
    // Tells whether the prize has left the box, which is later than the popup being open.
    std::function<bool(const test::GameDriver&)> isOut;
    // Builds a fresh model for a running game, because these constants exist before any game does.
    std::function<std::shared_ptr<core::BasePopupModel>(const test::GameDriver&)> model;
};

const BoxedPrize kDailyGift{PopupNames::DAILY_REWARD_CONFIRM_POPUP, "dailyReward/collect",
                            [](const test::GameDriver& game) { return game.IsShown("dailyReward/reward"); },
                            [](const test::GameDriver& game) {
                                dailyReward::ResponseDailyRewardDto claim;
                                claim.mutable_dailyreward()->set_daylevel(3);
                                claim.mutable_prize()->set_currency(static_cast<int>(TypeCurrency::COIN_CURRENCY));
                                claim.mutable_prize()->set_amount(100);
                                return std::make_shared<meta::DailyRewardConfirmPopupModel>(
                                    claim, game.Player(), game.Player().BalancesTaken());
                            }};

const BoxedPrize kLevelGift{
    PopupNames::LEVEL_CONGRATULATION_GIFT, "gift/collect",
    [](const test::GameDriver& game) { return game.IsShown("gift/amount") && game.Find("gift/amount").scale() == 1; },
    [](const test::GameDriver&) {
        return std::make_shared<meta::LevelCongratulationPopupModel>(TypeCurrency::COIN_CURRENCY, "30",
                                                                     core::LevelData{}, 30);
    }};

TEST_F(PrizePopups, APrizeStillComingOutOfItsBoxIsSeenBeforeAnotherPopupOpensOverIt) {
    auto& popups = game.Service<core::PopupManager>();
    for (const auto& [first, second] : {std::pair{kDailyGift, kLevelGift}, std::pair{kLevelGift, kDailyGift}}) {
        SCOPED_TRACE(first.button);
        popups.ShowPopup(first.name, first.model(game));
        game.Wait(0.45s);
        // If the prize were already out at this moment, the second popup would have no reason to
        // wait and the checks below would mean nothing.
        ASSERT_FALSE(first.isOut(game));
        popups.ShowPopup(second.name, second.model(game));
        game.Wait(0.3s);
        // The second request is kept back, not refused: it opens by itself once the first prize is
        // out, and then covers the first button.
        EXPECT_FALSE(game.IsOpen(second.name));
        EXPECT_TRUE(game.IsShown(first.button));

        game.WaitUntil([&] { return first.isOut(game); }, "the first prize to come out");
        game.Wait(0.6s);
        EXPECT_TRUE(game.IsShown(second.button));
        EXPECT_FALSE(game.IsShown(first.button));

        // Both are closed and given time to leave, so that the opposite order starts without
        // leftovers.
        popups.HidePopup(second.name);
        popups.HidePopup(first.name);
        game.Wait(1s);
    }
}

TEST(PrizeTable, TwoRowsForOneCurrencyAreAnError) {
    const std::string row = R"({"currencyType": "COIN_CURRENCY", "sprite": "a.svg", "isNotHaveSound": true})";
    // Doubled braces stand for single ones in the format string, and {0} inserts the same row
    // wherever it appears. Table "one" thus holds it once and "two" holds it twice.
    const auto file = core::DataRow::Parse(fmt::format(R"({{"one": [{0}], "two": [{0}, {0}]}})", row), "prizes");
    EXPECT_NO_THROW(meta::PrizeTable<meta::PrizeData>("one", file));
    EXPECT_THROW(meta::PrizeTable<meta::PrizeData>("two", file), core::DataError);
}

}  // namespace
