/*
 * Starts flights of prizes, boosters and bonus words on a staged screen and follows the flying
 * items by object name until they are gone. The screens are either ready-made sets of counters and
 * buttons or QML written in the test. A flight is started through test::Fly or directly on a
 * controller, and the screen is then sampled at chosen moments, so the lengths of the waits are
 * part of what is checked. The last tests look at the signals around a flight rather than at its
 * path.
 */
#include <gtest/gtest.h>

#include "core/popups/models/NoticeModels.h"
#include "core/signals/Signals.h"
#include "hud/flights/BonusWordAnimationController.h"
#include "hud/flights/FlyCoinsAnimationController.h"
#include "support/game/HudStage.h"

namespace {

using enum core::TypeCurrency;

// Plays on until the last item of that name has gone, and gives the place where it was last seen.
engine::Vec2 LastSeen(test::GameDriver& game, const std::string& item) {
    engine::Vec2 place;
    game.WaitUntil([&] {
        const auto items = game.FindAll(item);
        // The poll that ends the wait finds no item, so the place of the poll before it is kept.
        // With several items the last in the list is the one followed.
        place = items.empty() ? place : game.PositionOf(*items.back());
        return items.empty();
    });
    return place;
}

TEST(Flights, EachPrizeFliesFromTheMiddleToItsOwnPlaceAndTheScreenComesToRest) {
    const std::tuple<core::TypeCurrency, const char*, const char*> flights[] = {
        {COIN_CURRENCY, "flyingCoin", "coins"},      {GP_CURRENCY, "flyingGp", "gp"},
        {REAL_CURRENCY, "flyingNote", "cash"},       {HEART_CURRENCY, "flyingHeart", "hearts"},
        {BOOSTER_TARGET, "flyingBooster", "target"}, {BOOSTER_WAND, "flyingBooster", "wand"},
    };
    test::GameDriver game;
    game.PutOnStage(std::string(test::kPlayCounters) + test::kBoosterButtons);
    for (const auto& [currency, item, place] : flights) {
        SCOPED_TRACE(place);
        test::Fly(game, currency);
        game.WaitFor(item);
        EXPECT_LT(game.Find(item).WorldPosition().Length(), 0.5);
        // The place comes from the last poll before the item went, so the tolerance leaves room
        // for the bit of path flown after it.
        EXPECT_LT(engine::Distance(LastSeen(game, item), game.Find(place).WorldPosition()), 0.7);
        game.Wait(1s);
        // A second after landing nothing may still be animating, and the place that was hit must
        // be back at its normal size.
        EXPECT_FALSE(engine::Clock::Current().NeedsFrames());
        EXPECT_DOUBLE_EQ(game.Find(place).Scale(), 1);
    }
}

TEST(Flights, APrizeFliesAboveAnOpenPopupAndGoesWithItsScreen) {
    test::GameDriver game;
    engine::Node& screen = game.PutOnStage(test::kPlayCounters);
    game.ShowPopup(core::PopupNames::YES_NO_ALERT_POPUP, std::make_shared<core::YesNoAlertPopupModel>());
    test::Fly(game, COIN_CURRENCY);
    game.Wait(0.2s);
    EXPECT_TRUE(engine::IsDrawnAbove(game.Find("flyingCoin"), game.Find("yes")));

    screen.Destroy();
    game.Wait(0.1s);
    EXPECT_FALSE(game.IsShown("flyingCoin"));
}

TEST(Flights, TheMultiplierSetsTheNumberOfCoinsAndTheLengthOfTheirStream) {
    test::GameDriver game;
    game.PutOnStage(R"(CoinFlight { objectName: "stream"; countCoinInAnimation: 3; delay: 0.1; duration: 2 })");
    for (const int multiplier : {0, 1, 2}) {
        // Three coins 0.1 seconds apart add 0.3 seconds per multiple to a flight of 2 seconds. A
        // multiplier of 2 gives 6 coins and 2.6 seconds; 0 gives no coin, yet a length of 2.
        const auto length = game.Find<hud::FlyCoinsAnimationController>("stream").AnimationStart({3, 3}, multiplier);
        EXPECT_NEAR(length.count(), 2 + 0.3 * multiplier, 1e-9);
        // After one second the whole stream has left and its first coin has not landed, so the
        // full number is in the air. The 2 seconds below outlast the longest stream before the
        // next round begins.
        game.Wait(1s);
        EXPECT_EQ(std::ssize(game.FindAll("flyingCoin")), 3 * multiplier);
        game.Wait(2s);
    }
}

TEST(Flights, BoostersLeaveOneAfterAnother) {
    test::GameDriver game;
    game.PutOnStage(test::kBoosterButtons);
    test::Fly(game, BOOSTER_TARGET, 3);
    // Sets the samples at 0.4, 0.9, 1.4, 1.9 and 2.4 seconds, away from the departures at 0, 0.5
    // and 1. At 1.4, for instance, the first booster has landed and the other two are flying.
    game.Wait(0.4s);
    // Each takes a little over a second, and the next follows half a second behind.
    for (const int inTheAir : {1, 2, 2, 1, 0}) {
        EXPECT_EQ(std::ssize(game.FindAll("flyingBooster")), inTheAir);
        game.Wait(0.5s);
    }
}

TEST(Flights, AFaultyTableOfBoosterPicturesIsLoggedAndTheBoosterStillFlies) {
    test::GameDriver game;
    game.TolerateInLog("[FlyBooster]");
    // The table names Wand twice and Target not at all, so one spawner meets the duplicate and the
    // other the gap.
    game.PutOnStage(R"(
        Component {
            id: booster
            FlyBooster {
                image: icon; durationShow: 1; speedFly: 1
                visualData: [BoosterVisualData { typeBooster: BoosterVisualData.Wand; spriteBooster: "icons/wand.svg" },
                             BoosterVisualData { typeBooster: BoosterVisualData.Wand; spriteBooster: "icons/gp.svg" }]
                Picture { id: icon; objectName: "icon"; source: "icons/gift.svg" }
            }
        }
        FlyBoosterSpawner { item: booster; typeBooster: BoosterVisualData.Wand }
        FlyBoosterSpawner { item: booster; typeBooster: BoosterVisualData.Target })");

    test::Fly(game, BOOSTER_WAND);
    game.Wait(0.9s);
    // Of two entries for the same booster the first one counts.
    EXPECT_EQ(game.Find<engine::Picture>("icon").Source(), "icons/wand.svg");
    EXPECT_EQ(game.Log().Count("[FlyBooster] Find duplicate"), 1);

    test::Fly(game, BOOSTER_TARGET);
    game.Wait(0.9s);
    // Without an entry the picture keeps the source that it was declared with.
    EXPECT_EQ(game.Find<engine::Picture>("icon").Source(), "icons/gift.svg");
    EXPECT_TRUE(game.Log().Has("[FlyBooster] Not find correct data for BOOSTER_TARGET"));
}

TEST(Flights, ABonusWordReadsLeftToRightAndMakesItsButtonBlink) {
    test::GameDriver game;
    game.PutOnStage(test::kBonusWordButton);
    const auto& jar = game.Find<engine::Picture>("jar");

    game.Find<hud::BonusWordAnimationController>("wordFlight").ListenBonusWord("STAR");
    game.Wait(0.3s);
    EXPECT_EQ(game.Text("flyingWord"), "STAR");
    EXPECT_TRUE(game.Service<core::MusicManager>().IsPlaying(core::SoundsNames::BonusWord));

    game.Wait(0.95s);
    EXPECT_FALSE(game.IsShown("flyingWord"));
    // White has a blue of 255, so a value this low catches the button in the middle of its blink;
    // a second later it has to be white again.
    EXPECT_LT(jar.GetColor().blue(), 60);
    game.Wait(1s);
    EXPECT_EQ(jar.GetColor().rgba(), engine::Color(Qt::white).rgba());
}

TEST(Flights, ALevelHearsOfThePointsFlightEvenIfTheCounterIsHidden) {
    test::GameDriver game;
    engine::Node& screen = game.PutOnStage(test::kPlayCounters);
    int ends = 0;
    test::SignalsOf(game).Subscribe<core::GpFlyAnimationEndSignal>(screen.Life(), [&](const auto&) { ++ends; });

    for (const bool shown : {false, true}) {
        screen.SetActive(shown);
        test::Fly(game, GP_CURRENCY);
        game.Wait(0.1s);
        EXPECT_EQ(game.IsShown("flyingGp"), shown);
        // Reads the count and clears it in one step, so the second round needs a signal of its
        // own. In that round the signal has come while the points are still on screen.
        EXPECT_EQ(std::exchange(ends, 0), 1);
    }
}

TEST(Flights, CurrenciesWithoutAFlightAreSilentAndAnUnknownCodeIsRefused) {
    // It declares no signal, so firing any would throw.
    const engine::SignalBus bus;
    EXPECT_NO_THROW(hud::AnnounceFlight(bus, EMPTY, {}, 1));
    EXPECT_NO_THROW(hud::AnnounceFlight(bus, PREMIUM_CURRENCY, {}, 1));
    // A code that the function does not know throws, unlike the two above, which are known to have
    // no flight.
    EXPECT_THROW(hud::AnnounceFlight(bus, static_cast<core::TypeCurrency>(9), {}, 1), std::out_of_range);
}

}  // namespace
