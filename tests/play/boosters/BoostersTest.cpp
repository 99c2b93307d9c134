#include <set>

#include <gmock/gmock.h>

#include "core/player/AccountKey.h"
#include "core/player/MoneyJournal.h"
#include "core/settings/BalanceSettings.h"
#include "platform/simulated/SimulatedPush.h"
#include "play/boosters/BoosterPurchase.h"
#include "play/level/BaseCrosswordManager.h"
#include "support/game/GameDriver.h"

namespace {

using namespace test;
using backend::Balances;
using testing::ElementsAre;

struct BoosterCase {
    std::string button;
    int Balances::* stock;
    int price;
    // On level 6, which has DEAR, DARE and READ.
    int lettersOpened;
    std::string event;
    std::string tag;
};

int OpenLetters(const GameDriver& game) {
    int count = 0;
    for (const std::string& row : game.Grid()) {
        count += static_cast<int>(std::ranges::count_if(row, [](char cell) { return cell != ' ' && cell != '_'; }));
    }
    return count;
}

class EachBooster : public testing::TestWithParam<BoosterCase> {
protected:
    void StartWith(int stock, int coins) {
        game.Backend().Seed([&](backend::Books& books) {
            books.balances.*GetParam().stock = stock;
            books.balances.coins = coins;
        });
        game.ReturnToLevel(6);
    }

    void Use() {
        game.Tap(GetParam().button);
        if (GetParam().button == "target") {
            game.TapCell(0, 1);
        }
        game.Settle();
    }

    int Stock() { return game.Books().balances.*GetParam().stock; }

    void LeaveWhilePaying(bool isAnsweredOnTheMap) {
        StartWith(1, 0);
        game.Backend().HoldAnswer(rpc::kUpdateBalance);
        Use();
        ASSERT_EQ(Stock(), 0);
        Leave();
        if (isAnsweredOnTheMap) {
            game.Backend().Release(rpc::kUpdateBalance);
            game.Wait(0.1s);
        }
        game.StartLevel(6);
        game.Wait(1s);
        game.Backend().Release(rpc::kUpdateBalance);
        game.Settle();

        EXPECT_EQ(OpenLetters(game), GetParam().lettersOpened);
        EXPECT_EQ(Stock(), 0);
        game.ExpectCountersMatchBackend();
    }

    // With the last coins, and the game is killed at once.
    void BuyAndQuit(bool isHeld) {
        StartWith(0, GetParam().price);
        if (isHeld) {
            game.Backend().Hold(rpc::kUpdateBalance);
        }
        game.Tap(GetParam().button);
        if (GetParam().button == "target") {
            game.TapCell(0, 1);
        }
        game.Wait(0.3s);
        game.Quit();
        game.Backend().Heal();
        game.ReturnAsGuest();
        game.WaitForWheel();
        game.Wait(1s);

        EXPECT_EQ(OpenLetters(game), GetParam().lettersOpened);
        EXPECT_EQ(game.Books().balances.coins, 0);
        game.ExpectCountersMatchBackend();
    }

    void Leave() {
        game.PressBack();
        game.WaitForScene(core::Scene::WorldMap);
    }

    // The books hold nothing of what the screen shows, so the backend refuses the charge as too much.
    void UseWhatTheBooksDoNotHold(int stock, int coins) {
        StartWith(stock, coins);
        game.TolerateFailedCalls();
        game.Backend().Seed([](backend::Books& books) {
            books.balances.*GetParam().stock = 0;
            books.balances.coins = 0;
        });
        Use();
        game.Wait(3s);

        EXPECT_EQ(OpenLetters(game), 0);
        EXPECT_EQ(game.Backend().CallCount(rpc::kUpdateBalance), 1) << "nothing was taken, and nothing is given back";
        EXPECT_THAT(game.Service<core::MoneyJournal>().FindAll(""), testing::IsEmpty());
        EXPECT_TRUE(game.CanTap("shuffle"));
        EXPECT_FALSE(game.IsShown("targetHint"));
        game.ExpectCountersMatchBackend();
        game.Tap(GetParam().button);
        game.WaitUntil([&] { return game.IsOpen(core::PopupNames::ERN_FREE_COINS); });

        game.Quit();
        game.ReturnAsGuest();
        game.WaitForWheel();
        game.Wait(1s);
        EXPECT_EQ(OpenLetters(game), 0);
    }

    GameDriver game;
};

TEST_P(EachBooster, IsPaidFromTheStockAndThenShowsItsPrice) {
    StartWith(1, 1000);
    EXPECT_EQ(game.Text(GetParam().button), "1");
    Use();
    EXPECT_FALSE(game.CanTap("shuffle")) << "the screen is blocked while it works";
    game.Wait(3s);

    EXPECT_TRUE(game.CanTap("shuffle"));
    EXPECT_EQ(OpenLetters(game), GetParam().lettersOpened);
    EXPECT_EQ(Stock(), 0);
    EXPECT_EQ(game.Books().balances.coins, 1000);
    EXPECT_EQ(game.Books().balances.geniusPoints, 0);
    EXPECT_EQ(game.Text(GetParam().button), std::to_string(GetParam().price));
    EXPECT_THAT(game.Service<platform::SimulatedPush>().Events().Named(GetParam().event),
                ElementsAre(platform::PushValues{{GetParam().tag, 1}}));
}

TEST_P(EachBooster, IsBoughtWithTheLastCoinsAndThenOffersFreeOnes) {
    StartWith(0, GetParam().price);
    Use();
    game.Wait(3s);
    EXPECT_EQ(OpenLetters(game), GetParam().lettersOpened);
    EXPECT_EQ(game.Books().balances.coins, 0);
    game.ExpectCountersMatchBackend();

    game.Tap(GetParam().button);
    game.WaitUntil([&] { return game.IsOpen(core::PopupNames::ERN_FREE_COINS); });
    EXPECT_EQ(game.Backend().CallCount(rpc::kUpdateBalance), 1);
}

// No read tells whether a failed charge was booked, so it counts as paid.
TEST_P(EachBooster, OpensItsCellsIfThePaymentFails) {
    StartWith(1, 0);
    game.TolerateFailedCalls();
    game.Backend().Fail(rpc::kUpdateBalance);
    Use();
    game.Wait(3s);

    EXPECT_EQ(OpenLetters(game), GetParam().lettersOpened);
    EXPECT_EQ(Stock(), 1);
    game.Backend().Heal();
    game.Settle();
    game.ExpectCountersMatchBackend();
}

// A refusal is the backend's answer that nothing was booked: nothing is paid, and nothing opens.
TEST_P(EachBooster, OpensNothingIfTheBackendRefusesTheStock) {
    UseWhatTheBooksDoNotHold(1, 0);
}

TEST_P(EachBooster, OpensNothingIfTheBackendRefusesTheCoins) {
    UseWhatTheBooksDoNotHold(0, GetParam().price);
}

TEST_P(EachBooster, WorksIfItsPaymentIsBookedAndOnlyTheAnswerIsLost) {
    const bool paysInCoins = GetParam().button == "target";
    StartWith(paysInCoins ? 0 : 1, GetParam().price);
    game.TolerateFailedCalls();
    game.Backend().LoseAnswer(rpc::kUpdateBalance);
    Use();
    game.Wait(3s);

    EXPECT_EQ(OpenLetters(game), GetParam().lettersOpened);
    game.ExpectCountersMatchBackend();
}

TEST_P(EachBooster, KeepsItsLettersIfTheScreenIsLeftWhileItWorks) {
    StartWith(1, 0);
    Use();
    Leave();
    game.StartLevel(6);
    game.Wait(1s);

    EXPECT_EQ(OpenLetters(game), GetParam().lettersOpened);
}

TEST_P(EachBooster, KeepsWhatItPaidForIfItsPaymentIsAnsweredAfterTheScreenIsLeft) {
    LeaveWhilePaying(true);
}

// Back on the level, the payment still unanswered counts as paid, and its late answer changes nothing.
TEST_P(EachBooster, KeepsWhatItPaidForIfItsPaymentIsAnsweredAfterTheLevelIsBack) {
    LeaveWhilePaying(false);
}

// The game is killed while the cells fly in, or before the payment is answered, which then counts as paid.
TEST_P(EachBooster, KeepsWhatItPaidForThroughAQuitAsItOpens) {
    BuyAndQuit(false);
}

TEST_P(EachBooster, KeepsWhatItPaidForThroughAQuitBeforeTheAnswer) {
    BuyAndQuit(true);
}

// The books hold more coins than the screen knows of when the answer to the charge is lost.
TEST_P(EachBooster, OpensWhatALostAnswerPaidForThoughTheCoinsOnScreenLag) {
    StartWith(0, GetParam().price);
    game.Backend().Seed([](backend::Books& books) { books.balances.coins += 150; });
    game.TolerateFailedCalls();
    game.Backend().LoseAnswer(rpc::kUpdateBalance);
    Use();
    game.Wait(3s);

    EXPECT_EQ(OpenLetters(game), GetParam().lettersOpened);
    EXPECT_EQ(game.Books().balances.coins, 150);
    game.Backend().Heal();
    game.Settle();
    game.ExpectCountersMatchBackend();
}

INSTANTIATE_TEST_SUITE_P(
    Boosters, EachBooster,
    testing::Values(BoosterCase{"lightBulb", &Balances::lightBulbs, 50, 1, "LightBulbBonusUsage",
                                "LightBulbBonusCount"},
                    BoosterCase{"target", &Balances::targets, 100, 1, "TargetBonusUsage", "TargetBonusCount"},
                    BoosterCase{"wand", &Balances::wands, 200, 4, "WandBonusUsage", "WandBonusCount"}),
    [](const auto& info) { return info.param.button; });

TEST(Boosters, TheTargetWaitsForAClosedCellAndCanBeCalledOff) {
    GameDriver game;
    game.ReturnToLevel(6);
    game.Swipe("DEAR");
    game.Wait(1s);
    game.TapCell(1, 0);

    game.Tap("target");
    game.TapCell(0, 1);
    game.TapCell(1, 1);
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("targetHint"));
    game.Tap("target");
    game.WaitUntilGone("targetHint");
    game.TapCell(2, 0);
    EXPECT_EQ(game.Books().balances.targets, 2);

    game.Tap("target");
    game.TapCell(3, 3);
    game.Wait(2s);
    EXPECT_THAT(game.Grid(), ElementsAre("DEAR", "_  _", "_  _", "_  D"));
}

// The same cells are asked for again while their charge is on its way, by whatever calls the road: they are charged
// once.
TEST(Boosters, CellsWhoseChargeIsOnItsWayAreNotChargedAgain) {
    GameDriver game;
    game.ReturnToLevel(6);
    const int bulbs = game.Books().balances.lightBulbs;
    auto& crossword = game.Service<play::BaseCrosswordManager>();
    auto& purchase = game.Service<play::BoosterPurchase>();
    const std::vector<core::LetterPositionData> cells = crossword.PlanRandomLetter();
    ASSERT_FALSE(cells.empty());
    game.Backend().Hold(rpc::kUpdateBalance);
    for (int asked = 0; asked < 2; ++asked) {
        purchase.Buy(core::TypeCurrency::BOOSTER_LIGHT_BULB, 1, crossword.Board(), cells, game.Player().Life(),
                     [] { return true; }, {});
    }
    game.Settle();
    EXPECT_EQ(game.Backend().HeldCount(rpc::kUpdateBalance), 1);
    game.Backend().Heal();
    game.Wait(1s);
    EXPECT_EQ(game.Books().balances.lightBulbs, bulbs - 1);
}

// A charge answered once another account has come in keeps the cells that it paid for on the guest's board, and
// opens nothing on the screen of the account now in, whoever is still listening.
TEST(Boosters, CellsPaidForAfterAnotherLoginAreKeptAndShownToNoOne) {
    GameDriver game;
    game.ReturnToLevel(6);
    const int guest = game.Player().GetUserId();
    const int bulbs = game.Books().balances.lightBulbs;
    auto& crossword = game.Service<play::BaseCrosswordManager>();
    const play::BoosterBoard board = crossword.Board();
    const std::vector<core::LetterPositionData> cells = crossword.PlanRandomLetter();
    ASSERT_FALSE(cells.empty());
    std::vector<std::string> heard;
    game.Backend().Hold(rpc::kUpdateBalance);
    game.Service<play::BoosterPurchase>().Buy(
        core::TypeCurrency::BOOSTER_LIGHT_BULB, 1, board, cells, game.Player().Life(),
        [&heard] {
            heard.emplace_back("shown");
            return true;
        },
        [&heard] { heard.emplace_back("paid"); });
    game.FindWayToMap();
    game.LogInToASocialAccountWithProgress();

    game.Backend().Heal();
    game.Wait(1s);
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_EQ(game.Backend().BooksOf(guest).balances.lightBulbs, bulbs - 1);
    auto& preferences = game.Service<engine::Preferences>();
    EXPECT_THAT(preferences.GetString(fmt::format("MoneyJournal.{}", guest)).value_or(""),
                testing::Not(testing::HasSubstr("booster/")));
    EXPECT_NE(preferences.GetString(board.store).value_or(""), "");
}

// The board is solved while the charge is on its way, and the charge is answered once another account has come in:
// what it took is given back to the guest at the guest's next login, and nothing to the account now in.
TEST(Boosters, AChargeForASolvedBoardAnsweredAfterAnotherLoginIsGivenBackToItsOwnAccount) {
    GameDriver game;
    game.ReturnToLevel(6);
    const int guest = game.Player().GetUserId();
    const int bulbs = game.Books().balances.lightBulbs;
    auto& crossword = game.Service<play::BaseCrosswordManager>();
    const play::BoosterBoard board = crossword.Board();
    auto& purchase = game.Service<play::BoosterPurchase>();
    game.Backend().Hold(rpc::kUpdateBalance);
    purchase.Buy(core::TypeCurrency::BOOSTER_LIGHT_BULB, 1, board, crossword.PlanRandomLetter(), game.Player().Life(),
                 [] { return true; }, {});
    purchase.VoidBoard(board.name);
    game.FindWayToMap();
    const int social = game.LogInToASocialAccountWithProgress();
    const backend::Balances socialBefore = game.Backend().BooksOf(social).balances;

    game.Backend().Heal();
    game.Wait(1s);
    EXPECT_EQ(game.Backend().BooksOf(social).balances, socialBefore);
    EXPECT_EQ(game.Backend().BooksOf(guest).balances.lightBulbs, bulbs - 1);
    game.Tap("merge/close");
    game.WaitUntil([&] { return game.Player().GetUserId() == guest; }, "the guest");
    game.FindWayToMap();
    EXPECT_EQ(game.Backend().BooksOf(guest).balances.lightBulbs, bulbs);
    EXPECT_EQ(game.Backend().BooksOf(social).balances, socialBefore);
}

// The last light bulb is on its way to be spent when the player taps for another: that one is paid with coins, and both
// open their letter.
TEST(Boosters, ALightBulbTappedWhileTheLastOneIsBeingSpentIsPaidWithCoins) {
    GameDriver game;
    game.Backend().Seed([](backend::Books& books) { books.balances = {.coins = 300, .hearts = 5, .lightBulbs = 1}; });
    game.ReturnToLevel(6);
    game.Backend().Hold(rpc::kUpdateBalance);
    game.Tap("lightBulb");
    game.Wait(0.5s);
    game.Tap("lightBulb");
    game.Settle();
    ASSERT_EQ(game.Backend().HeldCount(rpc::kUpdateBalance), 2);
    game.Backend().Heal();
    game.Wait(2s);

    int letters = 0;
    for (const std::string& row : game.Grid()) {
        letters += static_cast<int>(std::ranges::count_if(row, [](char cell) { return cell != ' ' && cell != '_'; }));
    }
    EXPECT_EQ(letters, 2);
    const backend::Books books = game.Books();
    EXPECT_EQ(books.balances.lightBulbs, 0);
    EXPECT_EQ(books.balances.coins, 300 - std::abs(game.Service<core::BalanceSettings>().GetUseOpenLetterCoins()));
    EXPECT_EQ(game.ShownBalances(), books.balances);
}

// The coins cover one light bulb, and it is on its way to be paid when the player taps for another: no charge goes that
// the coins left cannot cover.
TEST(Boosters, ALightBulbTappedWhileTheLastCoinsAreBeingSpentSendsNoCharge) {
    GameDriver game;
    game.Backend().Seed([](backend::Books& books) { books.balances = {.coins = 50, .hearts = 5}; });
    game.ReturnToLevel(6);
    ASSERT_EQ(std::abs(game.Service<core::BalanceSettings>().GetUseOpenLetterCoins()), 50);
    game.Backend().Hold(rpc::kUpdateBalance);
    game.Tap("lightBulb");
    game.Wait(0.5s);
    game.Tap("lightBulb");
    game.Settle();
    EXPECT_EQ(game.Backend().CallCount(rpc::kUpdateBalance), 1);
    game.Backend().Heal();
    game.FindWayToMap();
    EXPECT_EQ(game.Books().balances.coins, 0);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
}

// The coins that covered the target when it was armed go on a light bulb before a cell is tapped. The target is paid
// for when the cell is tapped, and then nothing pays for it.
TEST(Boosters, ATargetArmedWithCoinsThatAreSpentBeforeTheCellOpensNothing) {
    GameDriver game;
    game.Backend().Seed([](backend::Books& books) {
        books.balances.coins = 100;
        books.balances.lightBulbs = 0;
        books.balances.targets = 0;
    });
    game.ReturnToLevel(6);
    game.Tap("target");
    game.Tap("lightBulb");
    game.Wait(3s);
    ASSERT_EQ(OpenLetters(game), 1);
    ASSERT_TRUE(game.IsShown("targetHint"));
    const std::vector<std::string> grid = game.Grid();
    const auto row =
        std::ranges::find_if(grid, [](const std::string& cells) { return cells.find('_') != std::string::npos; });
    ASSERT_NE(row, grid.end());
    game.TapCell(static_cast<int>(row - grid.begin()), static_cast<int>(row->find('_')));
    game.Wait(3s);

    EXPECT_EQ(OpenLetters(game), 1);
    EXPECT_EQ(game.Backend().CallCount(rpc::kUpdateBalance), 1);
    EXPECT_EQ(game.Books().balances.coins, 50);
    EXPECT_FALSE(game.IsShown("targetHint"));
    EXPECT_TRUE(game.IsOpen(core::PopupNames::ERN_FREE_COINS)) << "the player is offered coins for it";
    EXPECT_THAT(game.Service<core::MoneyJournal>().FindAll(""), testing::IsEmpty());
    game.ExpectCountersMatchBackend();
}

// The cell is the E of DEAR, and the answer that pays for the target comes after DEAR has been entered.
TEST(Boosters, ATargetWhoseCellAWordOpensBeforeItIsPaidForIsGivenBack) {
    GameDriver game;
    game.Backend().Seed([](backend::Books& books) { books.balances.targets = 1; });
    game.ReturnToLevel(6);
    game.Backend().HoldAnswer(rpc::kUpdateBalance);
    game.Tap("target");
    game.TapCell(0, 1);
    game.Swipe("DEAR");
    game.Wait(1s);
    game.Backend().Release(rpc::kUpdateBalance);
    game.Wait(2s);

    EXPECT_EQ(game.Books().balances.targets, 1);
    EXPECT_EQ(game.Text("target"), "1");
}

TEST(Boosters, ThreeWandsAtOnceOpenTwoWordsWinOnceAndGiveTheThirdsCoinsBack) {
    GameDriver game;
    game.Backend().Seed([](backend::Books& books) { books.balances = {.coins = 600, .hearts = 5}; });
    game.ReturnToLevel(6);
    game.Swipe("DEAR");
    game.Backend().Hold(rpc::kUpdateBalance);
    for (int tap = 0; tap < 3; ++tap) {
        game.Tap("wand");
    }
    game.Settle();
    game.Backend().Release(rpc::kUpdateBalance);
    game.WaitFor("dollars");

    EXPECT_THAT(game.Grid(), ElementsAre("DEAR", "A  E", "R  A", "E  D"));
    EXPECT_EQ(game.Books().balances.coins, 200);
    game.WaitFor("win");
    game.Wait(5s);
    EXPECT_EQ(game.Player().GetMapLevel(), 7);
    EXPECT_TRUE(game.Backend().Calls<geniusPoints::RequestCheck>(rpc::kCheckMainWord).back().islastword());
}

// Level 6 is solved by hand while the wand's payment is held on its way, and so is every balance change after it,
// unless only the payment is held.
void SolveWhileTheWandsPaymentIsOnItsWay(GameDriver& game, bool onlyThePayment) {
    game.Backend().Seed([](backend::Books& books) { books.balances = {.coins = 200, .hearts = 5}; });
    game.ReturnToLevel(6);
    game.Backend().Hold(rpc::kUpdateBalance);
    if (onlyThePayment) {
        game.Backend().TreatOnly(rpc::kUpdateBalance, 1);
    }
    game.Tap("wand");
    for (const char* word : {"DEAR", "DARE", "READ"}) {
        game.Swipe(word);
    }
}

// Once every call is answered, the books and the counter hold these coins, and nothing is left owed.
void ExpectTheCoinsOnceEveryCallIsAnswered(GameDriver& game, int coins) {
    game.Backend().Heal();
    game.Wait(1s);
    EXPECT_EQ(game.Books().balances.coins, coins);
    EXPECT_EQ(game.Player().GetCoinsValue(), coins);
    EXPECT_THAT(game.Service<core::MoneyJournal>().FindAll(""), testing::IsEmpty());
}

// The level is solved while the wand's payment is on its way, and the player has gone on to the next level when the
// payment is answered: nothing is left for the wand to open, so its coins come back.
TEST(Boosters, AWandPaidForAsTheLevelIsSolvedAndAnsweredOnceItIsLeftIsGivenBack) {
    GameDriver game;
    SolveWhileTheWandsPaymentIsOnItsWay(game, true);
    game.PlayOnToNextLevel();
    game.FindWayToMap();
    const int coins = game.Books().balances.coins;

    ExpectTheCoinsOnceEveryCallIsAnswered(game, coins);
}

// The level is solved while the wand's payment is on its way, and is laid out again, by a replay, which gives the coins
// back; the payment is answered while that refund is still on its way: the coins come back once.
TEST(Boosters, AWandPaidForAsTheLevelIsSolvedAndReplayedIsGivenBackOnce) {
    GameDriver game;
    SolveWhileTheWandsPaymentIsOnItsWay(game, false);
    game.PlayOnToNextLevel();
    game.FindWayToMap();
    game.StartLevel(6);
    game.Wait(1s);
    // The charge, the three words' points and the refund.
    ASSERT_EQ(game.Backend().HeldCount(rpc::kUpdateBalance), 5);
    const int coins = game.Books().balances.coins;

    game.Backend().ReleaseOne(0);
    game.Settle();
    ExpectTheCoinsOnceEveryCallIsAnswered(game, coins);
}

// The level is solved while the wand's payment is on its way, so the wand has nothing left to open, and the coins
// come back; when that fails too, they come at the next login.
TEST(Boosters, AWandPaidForAsTheLevelIsSolvedIsGivenBack) {
    GameDriver game;
    SolveWhileTheWandsPaymentIsOnItsWay(game, false);
    game.TolerateFailedCalls();
    game.Backend().Release(rpc::kUpdateBalance);
    game.Backend().Fail(rpc::kUpdateBalance);
    game.Wait(1s);
    ASSERT_EQ(game.Books().balances.coins, 0);
    EXPECT_EQ(game.Player().GetCoinsValue(), 0);

    game.Backend().Heal();
    game.ReturnAsGuest();
    game.Settle();
    EXPECT_EQ(game.Books().balances.coins, 200);
    game.ExpectCountersMatchBackend();
}

// DEAR and DARE are found, and three light bulbs are in stock for READ's three closed letters.
void LeaveReadToLightBulbs(GameDriver& game) {
    game.Backend().Seed([](backend::Books& books) { books.balances = {.hearts = 5, .lightBulbs = 3}; });
    game.ReturnToLevel(6);
    game.Swipe("DEAR");
    game.Swipe("DARE");
    game.Settle();
}

// Light bulbs open READ and win the level, and the game ends in the win, while READ does not reach the backend, and
// before the level is counted: the letters that were paid for are there at the return, and win it again.
TEST(Boosters, LettersThatWinTheLevelAreKeptUntilItIsCounted) {
    GameDriver game;
    LeaveReadToLightBulbs(game);
    game.TolerateFailedCalls();
    game.Backend().Fail(rpc::kCheckMainWord);
    for (int bulb = 0; bulb < 3; ++bulb) {
        game.Tap("lightBulb");
        game.Settle();
    }
    game.WaitFor("dollars");
    ASSERT_EQ(game.Books().levelsCompleted, 5);
    game.Quit();

    game.Backend().Heal();
    game.ReturnAsGuest();
    game.WaitFor("win");
    EXPECT_EQ(game.Books().levelsCompleted, 6);
    EXPECT_EQ(game.Books().balances.lightBulbs, 0);
    EXPECT_FALSE(game.Service<engine::Preferences>().HasKey(
        core::AccountKey(game.Player().GetUserId(), "SaveOpenLetterInLevel 6")));
}

// The game is killed in the second between READ's last bought letter and its report: at the return, the backend's found
// words lack READ, so it is reported then, and the level is won from the saved letters.
TEST(Boosters, AWordThatBoughtLettersOpenedIsReportedAtTheReturnIfTheBackendLacksIt) {
    GameDriver game;
    LeaveReadToLightBulbs(game);
    for (int bulb = 0; bulb < 2; ++bulb) {
        game.Tap("lightBulb");
        game.Wait(1.5s);
    }
    game.Tap("lightBulb");
    game.Wait(0.3s);
    // What the leaving screen still sends is lost with it.
    game.TolerateFailedCalls();
    game.Backend().Fail(rpc::kCheckMainWord);
    game.Quit();
    game.Backend().Heal();
    const auto checked = [&game] { return game.Backend().Calls<geniusPoints::RequestCheck>(rpc::kCheckMainWord); };
    const std::size_t sent = checked().size();

    game.ReturnAsGuest();
    game.WaitFor("win");
    ASSERT_EQ(checked().size(), sent + 1);
    EXPECT_EQ(checked().back().word(), "READ");
    EXPECT_TRUE(checked().back().islastword());
    EXPECT_EQ(game.Books().levelsCompleted, 6);
}

// READ is found, and the saved letters leave DEAR and DARE closed only in the D that they share. The light bulb picks
// one of the two words at random and opens the D for it: it reports the word that it picked, whichever that is.
TEST(Boosters, ALightBulbOnACrossingCellReportsTheWordItPicked) {
    std::set<std::string> reported;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        GameDriver game({.seed = seed});
        game.Backend().Seed([](backend::Books& books) { books.balances = {.hearts = 5, .lightBulbs = 1}; });
        game.ReturnToLevel(6);
        game.Swipe("READ");
        game.Settle();
        game.Service<engine::Preferences>().SetString(
            core::AccountKey(game.Player().GetUserId(), "SaveOpenLetterInLevel 6"),
            R"({"PositionsInCrossword":[{"row":0,"column":1},{"row":0,"column":2},{"row":1,"column":0},)"
            R"({"row":2,"column":0},{"row":3,"column":0}]})");
        game.PressBack();
        game.WaitForScene(core::Scene::WorldMap);
        game.StartLevel(6);
        game.Wait(1s);
        const std::size_t before = game.Backend().Calls<geniusPoints::RequestCheck>(rpc::kCheckMainWord).size();
        game.Tap("lightBulb");
        game.Wait(1.5s);

        const auto checked = game.Backend().Calls<geniusPoints::RequestCheck>(rpc::kCheckMainWord);
        ASSERT_EQ(checked.size(), before + 1) << "seed " << seed;
        EXPECT_TRUE(checked.back().islastword());
        reported.insert(checked.back().word());
    }
    EXPECT_THAT(reported, ElementsAre("DARE", "DEAR"));
}

// Three targets in quick succession open the A, R and E of DARE, whose D DEAR has opened.
TEST(Boosters, AWordThatSeveralBoostersOpenIsReportedOnceWhetherTheScreenStaysOrGoes) {
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "leaves" : "stays");
        GameDriver game;
        game.Backend().Seed([](backend::Books& books) { books.balances = {.hearts = 5, .targets = 3}; });
        game.ReturnToLevel(6);
        game.Swipe("DEAR");
        game.Wait(1s);
        game.Backend().HoldAnswer(rpc::kUpdateBalance);
        for (const int row : {1, 2, 3}) {
            game.Tap("target");
            game.TapCell(row, 0);
        }
        game.Settle();
        game.Backend().Release(rpc::kUpdateBalance);
        game.Settle();
        ASSERT_EQ(game.Books().balances.targets, 0);
        if (leaves) {
            game.PressBack();
            game.WaitForScene(core::Scene::WorldMap);
        }
        game.Wait(2s);

        std::vector<std::string> reported;
        for (const auto& check : game.Backend().Calls<geniusPoints::RequestCheck>(rpc::kCheckMainWord)) {
            reported.push_back(check.word());
        }
        EXPECT_THAT(reported, ElementsAre("DEAR", "DARE"));
    }
}

TEST(Boosters, TwoTapsOnTheLastLightBulbOpenOneLetter) {
    GameDriver game;
    game.Backend().Seed([](backend::Books& books) { books.balances = {.hearts = 5, .lightBulbs = 1}; });
    game.ReturnToLevel(6);
    game.TolerateFailedCalls();
    game.Backend().Hold(rpc::kUpdateBalance);
    game.Tap("lightBulb");
    game.Tap("lightBulb");
    game.Settle();
    game.Backend().Release(rpc::kUpdateBalance);
    game.Wait(3s);

    EXPECT_EQ(OpenLetters(game), 1);
}

TEST(Boosters, ALightBulbThatWasPaidForOpensItsLetterThoughATutorialHasBegun) {
    GameDriver game;
    game.Backend().Seed([](backend::Books& books) {
        books.levelsCompleted = books.tutorialStep = 2;
        books.balances.lightBulbs = 0;
    });
    game.Backend().Hold(rpc::kGetTutorial);
    game.Backend().Hold(rpc::kUpdateBalance);
    game.ReturnAsGuest();
    game.Tap("lightBulb");
    game.Backend().Release(rpc::kGetTutorial);
    game.WaitFor("boosterTutorial");
    game.Backend().Release(rpc::kUpdateBalance);
    game.Wait(2s);

    EXPECT_EQ(OpenLetters(game), 1);
    EXPECT_EQ(game.Player().GetCoinsValue(), 250);
}

}  // namespace
