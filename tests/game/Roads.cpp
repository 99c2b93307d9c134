/*
 * Describes what a player can set out to do as a table of roads. Each road has an approach, which
 * seeds the books and brings the game to the starting point, and a walk, which taps its way
 * through; both are put together from the small helpers here. Roads joins the four lists into one
 * that lives as long as the program, and TryToWalk runs a walk and turns a step that cannot be
 * taken into a plain false.
 */
#include "game/Roads.h"

#include "play/level/BaseCrosswordManager.h"
#include "support/game/GameDriver.h"

namespace test {
namespace {

using backend::Books;

// Until the last answer of a road has had its effect.
constexpr engine::Seconds kAftermath = 3s;
// The first video and the first offers take a moment to load.
constexpr engine::Seconds kAdLoading = 3s;

// Sets only the fields named here and leaves the others, such as hearts and boosters, as they
// were, which some approaches rely on. The 40,000 points are four times what one conversion asks
// for, so there is room to ask again.
void SeedFortune(GameDriver& game) {
    game.Backend().Seed([](Books& books) {
        books.levelsCompleted = 6;
        books.tutorialStep = 5;
        books.balances.cash = 60'000;
        books.balances.coins = 2000;
        books.balances.geniusPoints = 40'000;
        books.balances.piggyBank = 45;
    });
}

void ToMap(GameDriver& game) {
    SeedFortune(game);
    game.LogInAsGuest();
    game.WaitForMap();
    game.Wait(kAdLoading);
}

// The level is a template argument because Road::Steps is a plain function pointer that takes
// nothing but the game.
template <int Level>
void ToLevel(GameDriver& game) {
    SeedFortune(game);
    game.ReturnToLevel(Level);
    game.Wait(kAdLoading);
}

template <int Level>
void ToWin(GameDriver& game) {
    ToLevel<Level>(game);
    game.SolveLevel();
}

void LogInSocially(GameDriver& game, const std::string& button) {
    game.Tap(button);
    game.Tap("loginSheet/accept");
}

void UseBoosters(GameDriver& game) {
    game.Tap("lightBulb");
    game.Tap("target");
    game.Wait(1s);
    // The letters are looked at after the light bulb has had its turn, so the target goes to a
    // cell that is still closed. If the first word has none left, no cell is tapped.
    const auto& words = game.Service<play::BaseCrosswordManager>().CurrentLevelData().words;
    for (const core::LetterModelData& letter : words.front().letters) {
        if (letter.state == core::LetterState::CLOSED) {
            game.TapCell(letter.row, letter.column);
            break;
        }
    }
    game.Tap("wand");
}

// The part that cashing out and converting points have in common. The sheet for the amount must
// already be open.
void PayOut(GameDriver& game, const std::string& amount) {
    game.Tap("paypal");
    game.EnterAmount(amount);
    game.EnterEmail("ada@example.com");
    game.Tap("confirmEmail/confirm");
    game.Tap("playMore");
}

void CashOut(GameDriver& game) {
    game.Tap("mapTopBar/cash");
    PayOut(game, "250");
}

void ConvertPoints(GameDriver& game) {
    game.Tap("mapTopBar/gp");
    game.Tap("gpTutorial/rich");
    PayOut(game, "10000");
}

// The tutorial of the points is shown once.
void ConvertPointsAgain(GameDriver& game) {
    game.Tap("mapTopBar/gp");
    game.Wait(1s);
    // CanTap answers for this moment only, hence the wait before it. A plain Tap would make the
    // road fail when the tutorial has been seen already.
    if (game.CanTap("gpTutorial/rich")) {
        game.Tap("gpTutorial/rich");
    }
    PayOut(game, "10000");
}

// With no heart left, from the map into a level and to the heart that is for sale there.
void BuyAHeartAgain(GameDriver& game) {
    game.FindWayToMap();
    game.TapLevel(1);
    game.Tap("buyHearts/buy");
    game.Wait(kAftermath);
}

void TakeScratchCard(GameDriver& game) {
    game.Tap("scratchCard");
    game.ScratchCard();
    game.Tap("congratulation/collect");
}

// Wraps the driver's member function, which does not fit the plain function pointer of
// Road::Steps.
void PlayOn(GameDriver& game) {
    game.PlayOnToNextLevel();
}

// The values follow the order of Road's fields: name, approach, walk, prize, again,
// creditMayComeTwice. A road that sets the last one must therefore spell out the prize and a
// nullptr before it.
std::vector<Road> LoginRoads() {
    return {
        {"FirstLaunch", [](GameDriver&) {},
         [](GameDriver& game) {
             game.LogInAsGuest();
             game.StartLevel(1);
             game.SolveLevel();
         },
         "COIN_CURRENCY", nullptr, true},
        {"ReturnAndDailyBonus", SeedFortune,
         [](GameDriver& game) {
             game.ReturnAsGuest();
             game.Tap("dailyBonus/collect");
             game.Tap("dailyReward/collect");
         }},
        {"SocialLogin", [](GameDriver& game) { game.Launch(); },
         [](GameDriver& game) {
             LogInSocially(game, "boot/social");
             game.WaitForMap();
         }},
    };
}

std::vector<Road> LevelRoads() {
    return {
        {"WordsAndWordLists", ToLevel<4>,
         [](GameDriver& game) {
             game.Swipe("TEAM");
             game.Swipe("MAT");
             game.Tap("bonusWords");
             game.Tap("bonusWordsPopup/close");
             game.Tap("dictionary");
             game.Tap("dictionaryPopup/next");
         },
         "COIN_CURRENCY", nullptr, true},
        {"BoostersFromStock", ToLevel<40>, UseBoosters},
        {"BoostersForCoins",
         [](GameDriver& game) {
             // Resets every balance but the hearts, so no boosters are left over from the default
             // books. ToLevel then seeds the fortune, which brings back the coins but no boosters,
             // and they have to be bought.
             game.Backend().Seed([](Books& books) { books.balances = {.hearts = 5}; });
             ToLevel<40>(game);
         },
         UseBoosters},
        {"EarnMoreCoins",
         [](GameDriver& game) {
             SeedFortune(game);
             // Must come after SeedFortune, which would set the coins back to 2000. That is why
             // this approach does not go through ToLevel, which seeds the fortune itself.
             game.Backend().Seed([](Books& books) {
                 books.balances.coins = 0;
                 books.balances.lightBulbs = 0;
             });
             game.ReturnToLevel(40);
             game.Wait(kAdLoading);
         },
         [](GameDriver& game) {
             game.Tap("lightBulb");
             game.Tap("earnCoins/video");
             game.WatchVideo();
         },
         "COIN_CURRENCY", nullptr, true},
        {"DailyChallenge", ToLevel<7>,
         [](GameDriver& game) {
             game.OpenDailyChallenge();
             game.CatchBirds(10);
             game.SolveLevel();
             game.WaitFor("tiers/next");
             game.Wait(7s);
             game.Tap("tiers/next");
         }},
        {"ScratchCardOfCoins", ToLevel<7>, TakeScratchCard},
        {"ScratchCardOfCash", ToLevel<7>, TakeScratchCard, "REAL_CURRENCY"},
    };
}

std::vector<Road> WinRoads() {
    return {
        {"GiftOfCoins", ToWin<6>, PlayOn},
        {"GiftOfCash", ToWin<6>, PlayOn, "REAL_CURRENCY"},
        {"Interstitial", ToWin<13>, PlayOn},
        {"FlightToNextCountry", ToWin<20>, PlayOn},
        {"DoubledReward", ToWin<25>,
         [](GameDriver& game) {
             game.Tap("win/double");
             game.WatchVideo();
             game.Tap("win/map");
         },
         "COIN_CURRENCY", nullptr, true},
        {"PointsForAVideo", ToWin<32>,
         [](GameDriver& game) {
             game.Tap("win/earnPoints");
             game.WatchVideo();
             game.FindWayToMap();
         },
         "COIN_CURRENCY", nullptr, true},
        {"HeartForCoins",
         [](GameDriver& game) {
             // SeedFortune leaves the hearts alone, so this one survives until level 7 takes it.
             // The next level then finds none, and the offer to buy one appears.
             game.Backend().Seed([](Books& books) { books.balances.hearts = 1; });
             ToWin<7>(game);
         },
         [](GameDriver& game) {
             game.Tap("win/next");
             game.Tap("buyHearts/buy");
             game.WaitUntilGone("win");
         },
         "COIN_CURRENCY", BuyAHeartAgain, true},
    };
}

std::vector<Road> MapRoads() {
    return {
        {"Purchase", ToMap,
         [](GameDriver& game) {
             game.Tap("mapTopBar/coins");
             game.BuyPack("Silver");
         }},
        {"FreeCoins", ToMap,
         [](GameDriver& game) {
             game.Tap("mapTopBar/coins");
             game.Tap("store/close");
             game.Tap("freeCoins/video");
             game.WatchVideo();
         },
         "COIN_CURRENCY", nullptr, true},
        {"PiggyBank", ToMap,
         [](GameDriver& game) {
             game.Tap("piggyBank");
             game.WatchVideo();
         }},
        {"Offerwall", ToMap,
         [](GameDriver& game) {
             game.Tap("mapBottomBar/offers");
             game.Tap("offerwall/complete");
             game.Wait(3s);
             game.Tap("offerwall/close");
             game.StartLevel(1);
             game.Tap("backToMap");
         },
         "COIN_CURRENCY", nullptr, true},
        {"CashOut", ToMap, CashOut, "COIN_CURRENCY", CashOut},
        {"PointsConversion", ToMap, ConvertPoints, "COIN_CURRENCY", ConvertPointsAgain},
    };
}

}  // namespace

// No heart grows while a road is walked.
GameOptions Road::Options() const {
    // Doubled braces stand for single ones in the result, and {0} below puts the same table under
    // both level gifts and scratch cards. With a single entry in the table, nothing is left to
    // chance.
    const std::string prizes = fmt::format(R"({{"prizes": [{{"currency": "{}", "amount": 25, "weight": 1}}]}})", prize);
    return {.rulesPatch = fmt::format(
                R"({{"hearts": {{"secondsEach": 3000}}, "levelGifts": {0}, "scratchCards": {0}}})", prizes)};
}

bool Road::TryToWalk(GameDriver& game) const {
    // Only a runtime_error counts as giving up; any other exception passes through. What the walk
    // did before the obstacle stays done, and the wait for the aftermath is left out.
    try {
        walk(game);
    } catch (const std::runtime_error& obstacle) {
        engine::Log::Info("[Road] {}", obstacle.what());
        return false;
    }
    game.Wait(kAftermath);
    return true;
}

const std::vector<Road>& Roads() {
    // Built on the first call and constant from then on, so the pointers that Journey keeps into
    // it stay valid.
    static const std::vector<Road> roads = [] {
        std::vector<Road> all;
        // The order matters for the short form, in which Journey picks the trouble by a road's
        // place in this list: a road added in the middle changes what the later ones meet.
        for (const auto& some : {LoginRoads(), LevelRoads(), WinRoads(), MapRoads()}) {
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }();
    return roads;
}

}  // namespace test
