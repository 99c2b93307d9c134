/*
 * Plays daily challenges through a GameDriver and checks what the player sees against the
 * backend's books and call counts. Open seeds the first tier, notes the genius points and enters
 * the challenge; a test then catches birds, swipes words or uses boosters, and Finish solves the
 * rest and waits for the tiers' panel. Held, failing or distorted calls have to be set up before
 * the step that makes them. The fixture's tests share one driver per test and run against both
 * backends, while the last test builds a fresh driver for each reward it tries.
 */
#include <ranges>

#include <gmock/gmock.h>

#include "core/player/AccountKey.h"
#include "core/player/MoneyJournal.h"
#include "core/signals/Signals.h"
#include "play/daily/SequenceOpenTargetManager.h"
#include "protocol/genius_points.pb.h"
#include "support/game/BothBackends.h"

namespace {

namespace rpc = test::rpc;

// The level of the test date has fourteen words, so its trophies take 3, 6 and 10 catches.
class DailyChallenge : public test::AgainstBothBackends {
protected:
    // Three trophies fill the first tier, which pays 150 points.
    void Open(int trophiesInFirstTier = 0) {
        // The books are seeded before the game returns to a level, and pointsBefore is read before
        // the challenge opens, so a reward that arrives at a later moment counts as won.
        game.Backend().Seed([=](backend::Books& books) { books.challenge.trophies = trophiesInFirstTier; });
        game.ReturnToLevel(3);
        pointsBefore = game.Player().GetGPValue();
        game.OpenDailyChallenge();
        // Subscribes through the scene that is open now, and Reopen does not subscribe again, so a
        // test that checks flights has to stay in this first visit.
        game.Service<engine::SceneManager>().SceneServices().Signals().Subscribe<core::GpFlyAnimationSignal>(
            listening, [this](const core::GpFlyAnimationSignal& flight) { flights.push_back(flight.CountBrains); });
    }

    void Reopen() {
        game.LeaveDailyChallenge();
        game.OpenDailyChallenge();
    }

    // The button shows that the panel is up; the further seconds let the reward and the trophy
    // counts run to their end before a test reads them.
    void Finish() {
        game.SolveLevel();
        game.WaitFor("tiers/next");
        game.Wait(7s);
    }

    // Compares the books and the game's own copy separately, since one can be right while the
    // other has missed a reward or added it twice. The sum is relative to pointsBefore, so points
    // that a test takes away in between must be deducted from the expected number.
    void ExpectPointsWon(int points) {
        EXPECT_EQ(game.Books().balances.geniusPoints, pointsBefore + points);
        EXPECT_EQ(game.Player().GetGPValue(), pointsBefore + points);
    }

    // Counts calls, not trophies in the books, so a repeated charge shows even if the backend were
    // to ignore it.
    int Charges() { return game.Backend().CallCount(rpc::kChargeTrophy); }
    double Catches() const { return game.Find<engine::Slider>("catches").Value(); }
    std::size_t WonTrophies() const { return game.FindAll("wonTrophy").size(); }
    play::BaseCrosswordManager& Crossword() const { return game.Service<play::BaseCrosswordManager>(); }
    // Needs a bird on the grid: value() does not return when there is no cell to give.
    core::LetterPositionData BirdCell() const {
        return game.Service<play::SequenceOpenTargetManager>().BirdCell().value();
    }

    // In the driver's grid '_' is a closed cell and a space is no cell, so a row "A_ B" adds 2.
    int OpenLetters() const {
        int count = 0;
        for (const std::string& row : game.Grid()) {
            count += static_cast<int>(std::ranges::count_if(row, [](char cell) { return cell != ' ' && cell != '_'; }));
        }
        return count;
    }

    // Takes the first closed cell from the top row down, and within it from the left. The
    // assertion leaves only this helper when no cell is closed, so the calling test records the
    // failure and goes on.
    void TapAClosedCell() {
        const std::vector<std::string> grid = game.Grid();
        const auto row =
            std::ranges::find_if(grid, [](const std::string& cells) { return cells.find('_') != cells.npos; });
        ASSERT_NE(row, grid.end());
        game.TapCell(static_cast<int>(row - grid.begin()), static_cast<int>(row->find('_')));
    }

    bool ShowsALetter() const {
        return std::ranges::any_of(game.Grid(),
                                   [](const std::string& row) { return row.find_first_not_of("_ ") != row.npos; });
    }

    test::GameDriver game{Against()};
    int pointsBefore = 0;
    // Of genius points, by their amounts.
    std::vector<int> flights;
    // Declared last and so destroyed first, while the vector that the handler writes to still
    // exists.
    engine::Lifetime listening;
};

// One seeded trophy and three won make four: three fill the first tier and the fourth starts the
// second, hence 3/3 and 1/5.
TEST_P(DailyChallenge, ADayWithThreeTrophiesFillsATierAndIsOverUntilTomorrow) {
    Open(1);
    EXPECT_EQ(game.Text("wordsLeft"), "Words Left 14/14");
    game.CatchBirds(10);
    game.WaitUntilGone("bird");
    EXPECT_EQ(WonTrophies(), 3);
    EXPECT_EQ(game.Player().GetGPValue(), pointsBefore) << "the reward waits for the panel";

    Finish();
    EXPECT_EQ(game.Text("tier1/trophies"), "3/3");
    EXPECT_EQ(game.Text("tier2/trophies"), "1/5");
    EXPECT_EQ(game.Text("tier2/reward"), "+300 <sprite=1>");
    EXPECT_EQ(game.Text("tier3/reward"), "<sprite=1> +600");
    EXPECT_EQ(game.Text("gp"), std::to_string(pointsBefore + 150));
    ExpectPointsWon(150);

    game.Tap("tiers/next");
    game.WaitForScene(core::Scene::Level);
    // The day is already played, so a second visit offers only the popup and must neither charge
    // nor pay again.
    game.OpenDailyChallenge();
    game.Tap("comeBackLater/ok");
    game.Wait(7s);
    EXPECT_EQ(game.Text("tier2/trophies"), "1/5");
    EXPECT_EQ(Charges(), 3);
    ExpectPointsWon(150);

    game.LeaveDailyChallenge();
    game.WaitForWheel();
    game.SkipAhead(24h);
    game.OpenDailyChallenge();
    EXPECT_FALSE(game.IsShown("tiers"));
    // The next day is 15 March, and 15 times 3 is level 45. It has ten words, whose first trophy
    // also takes 3 catches, so the count of charges goes from 3 to 4.
    EXPECT_EQ(Crossword().CurrentLevel(), 45);
    EXPECT_EQ(game.Text("wordsLeft"), "Words Left 10/10");
    game.CatchBirds(3);
    EXPECT_EQ(Charges(), 4);
}

// The third catch wins the trophy that fills the tier, 2 + 1, and the fourth already counts
// towards the next one. Six more after resuming make ten, so the two remaining trophies are
// charged and the second tier stands at 2/5.
TEST_P(DailyChallenge, LeavingAndResumingChargesNoTrophyAndPaysNoTierTwice) {
    Open(2);
    game.CatchBirds(4);
    const core::LetterPositionData perch = BirdCell();
    const std::string wordsLeft = game.Text("wordsLeft");

    Reopen();
    // The points are there although the panel was never reached, because the backend paid when the
    // trophy was charged.
    ExpectPointsWon(150);
    EXPECT_EQ(BirdCell(), perch);
    EXPECT_EQ(game.Text("wordsLeft"), wordsLeft);
    EXPECT_EQ(WonTrophies(), 1);
    EXPECT_EQ(Charges(), 1);

    game.CatchBirds(6);
    Finish();
    EXPECT_EQ(Charges(), 3);
    EXPECT_EQ(game.Text("tier2/trophies"), "2/5");
    ExpectPointsWon(150);
}

// Using the light bulb brings the game balances that already hold the 150 points, so the panel
// must show the reward without adding it once more.
TEST_P(DailyChallenge, ARefreshOfTheBalancesBeforeThePanelDoesNotDoubleTheReward) {
    Open(2);
    game.CatchBirds(3);
    game.Tap("lightBulb");
    game.Wait(3s);
    ExpectPointsWon(150);

    Finish();
    EXPECT_EQ(game.Text("tier1/trophies"), "3/3");
    ExpectPointsWon(150);
    EXPECT_THAT(flights, testing::ElementsAre(150)) << "the reward flies all the same";
}

// A reading of the balances that the backend made before the charge is taken after it, with points spent elsewhere
// meanwhile; the reading as the screen goes fails.
TEST_P(DailyChallenge, ARewardIsPaidOverAnOlderReadingOfTheBalances) {
    Open(2);
    // The points are taken off before the reading, so the held answer carries pointsBefore - 100
    // and knows nothing of the reward.
    game.Backend().Seed([](backend::Books& books) { books.balances.geniusPoints -= 100; });
    game.Backend().HoldAnswer(rpc::kGetBalance);
    game.Player().ReadBalances();
    game.CatchBirds(3);
    game.Backend().Release(rpc::kGetBalance);
    game.Settle();
    ASSERT_EQ(game.Player().GetGPValue(), pointsBefore - 100);

    game.TolerateFailedCalls();
    // With this reading failing, the game cannot get the right total from the backend at the end
    // and has to reach it by itself: -100 + 150 leaves 50 more than before.
    game.Backend().Fail(rpc::kGetBalance);
    Finish();
    ExpectPointsWon(50);
    EXPECT_THAT(flights, testing::ElementsAre(150));
}

TEST_P(DailyChallenge, TheTrophiesWaitWhileGeniusPointsFly) {
    Open();
    engine::Lifetime flying;
    // A new flight is announced in each frame, so there is no quiet moment for the panel until the
    // lifetime ends.
    engine::EveryFrame(flying, [&signals = game.Service<engine::SceneManager>().SceneServices().Signals()](auto) {
        signals.Fire(core::GpFlyAnimationSignal{});
    });
    game.SolveLevel();
    game.Wait(2s);
    EXPECT_FALSE(game.IsShown("tiers/next"));

    flying.End();
    game.WaitFor("tiers/next");
}

TEST_P(DailyChallenge, ARewardThatIsAnsweredAfterLeavingStillArrives) {
    Open(2);
    // A trophy counts as won only once its charge is answered, so none shows while the call is
    // held. The answer then finds the daily challenge already left, and the points must still
    // reach the player.
    game.Backend().Hold(rpc::kChargeTrophy);
    game.CatchBirds(3);
    EXPECT_EQ(WonTrophies(), 0);
    game.LeaveDailyChallenge();
    game.Backend().Release();
    game.Settle();
    ExpectPointsWon(150);
}

// The catches start again from zero while the day's trophy is still known. The third catch
// therefore shows the trophy again, and a second charge would make the count 2.
TEST_P(DailyChallenge, WithoutItsFoundWordsTheLevelStartsEmptyButKeepsItsTrophiesCharged) {
    Open();
    game.CatchBirds(3);
    game.TolerateFailedCalls();
    game.Backend().Fail(rpc::kGetWords);
    Reopen();
    EXPECT_EQ(game.Text("wordsLeft"), "Words Left 14/14");

    game.CatchBirds(3);
    EXPECT_EQ(WonTrophies(), 1);
    EXPECT_EQ(Charges(), 1);
}

// Neither the found words nor the player's tier can be read on the way back in: the trophy that this device saw
// charged today is reached again without a second charge.
TEST_P(DailyChallenge, ATrophyChargedTodayIsNotChargedAgainWhenNothingOfTheDayCanBeRead) {
    Open();
    game.CatchBirds(3);
    game.TolerateFailedCalls();
    game.Backend().Fail(rpc::kGetWords);
    game.Backend().Fail(rpc::kGetUserTier);
    Reopen();
    game.CatchBirds(3);
    EXPECT_EQ(WonTrophies(), 1);
    EXPECT_EQ(Charges(), 1);
    EXPECT_EQ(game.Books().challenge.trophiesToday, 1);
}

TEST_P(DailyChallenge, OnlyAWholeWordThroughItsCellCatchesTheBird) {
    Open();
    const core::LetterPositionData perch = BirdCell();
    const auto& words = Crossword().CurrentLevelData().words;
    // A word that does not cross the bird's cell is found and reported, but neither moves the bird
    // nor counts as a catch.
    game.Swipe(std::ranges::find_if(words, [&](const auto& word) { return !word.Covers(perch); })->GetWord());
    EXPECT_FALSE(game.Find("bird").property("aside").toBool());
    game.Tap("target");
    game.TapCell(perch.row, perch.column);
    game.Wait(3s);
    // GetLetter gives null for the cell once the target has opened it. Opening a cell is no catch,
    // even though it is the bird's own.
    EXPECT_EQ(Crossword().CurrentLevelData().GetLetter(perch), nullptr);
    EXPECT_TRUE(game.Find("bird").property("aside").toBool()) << "it makes room for the letter";
    EXPECT_EQ(Catches(), 0);

    game.CatchBirds(1);
    EXPECT_EQ(Catches(), 1);
    // One report is for the swiped word and one for the word that caught the bird; the target's
    // cell sent none. A single catch is short of the three for a trophy, so no points are due.
    EXPECT_EQ(game.Backend().CallCount(rpc::kCheckDailyWord), 2);
    ExpectPointsWon(0);
}

TEST_P(DailyChallenge, ABoostersCellHoldsForItsDateAlone) {
    Open();
    game.Tap("lightBulb");
    game.Wait(3s);
    Reopen();
    game.Wait(1s);
    EXPECT_TRUE(ShowsALetter());
    // The daily level has the number 42 too, but its opened cells must not be stored under the key
    // that carries that number.
    EXPECT_FALSE(game.Service<engine::Preferences>().HasKey(
        core::AccountKey(game.Player().GetUserId(), "SaveOpenLetterInLevel 42")));

    // From 14 March to 7 June, which has the same level.
    game.LeaveDailyChallenge();
    game.WaitForWheel();
    // 17 days are left of March, then come 30, 31 and 7, which makes 85. Both 14 times 3 and 7
    // times 6 give 42, so only the date can tell the two boards apart.
    game.SkipAhead(std::chrono::days(85));
    game.OpenDailyChallenge();
    game.Wait(1s);
    EXPECT_EQ(Crossword().CurrentLevel(), 42);
    EXPECT_FALSE(ShowsALetter());
}

TEST_P(DailyChallenge, ALevelThatItsWordsAndCellsLeaveSolvedCompletes) {
    Open();
    const auto& words = Crossword().CurrentLevelData().words;
    // Leaves just the first word unfound; its cells are then written to the preferences as if
    // boosters had opened them.
    for (const core::WordData& word : words | std::views::drop(1)) {
        game.Swipe(word.GetWord());
    }
    std::string cells;
    for (const core::LetterModelData& letter : words.front().letters) {
        // Doubled braces are literal ones in a format string, so two cells become
        // {"row":0,"column":0},{"row":0,"column":1} with a comma only between them.
        cells += fmt::format(R"({}{{"row":{},"column":{}}})", cells.empty() ? "" : ",", letter.row, letter.column);
    }
    auto& preferences = game.Service<engine::Preferences>();
    const std::string store = core::AccountKey(game.Player().GetUserId(), "SaveOpenLetterInDailyChallenge");
    preferences.SetString(store, R"({"PositionsInCrossword":[)" + cells + "]}");
    // Copied before reopening, because words refers into level data that loading the level again
    // may replace.
    const std::string bought = words.front().GetWord();

    Reopen();
    // Nothing is swiped after the return: the restored words and cells together have to complete
    // the level.
    game.WaitFor("tiers/next");
    const auto reports = game.Backend().Calls<geniusPoints::RequestCheckTier>(rpc::kCheckDailyWord);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().word(), bought) << "the backend had not heard of the bought word";
    EXPECT_TRUE(reports.back().islastword());
    EXPECT_TRUE(preferences.HasKey(store)) << "the cells are the day's";
}

// The grid takes taps again while its cells sparkle, and then a booster has nothing left to open.
TEST_P(DailyChallenge, ABoosterTappedOnTheSolvedGridCostsNothing) {
    // With plenty of coins, a booster that does nothing cannot be explained by a lack of money.
    game.Backend().Seed([](backend::Books& books) { books.balances.coins = 1000; });
    Open();
    game.SolveLevel();
    game.WaitUntil([this] { return game.CanTap("wand"); });
    // Read after solving and just before the taps, so that only what the two boosters change can
    // make a difference.
    const backend::Balances before = game.Books().balances;
    const int charges = game.Backend().CallCount(rpc::kUpdateBalance);
    game.Tap("wand");
    game.Tap("lightBulb");
    game.WaitFor("tiers/next");

    EXPECT_EQ(game.Backend().CallCount(rpc::kUpdateBalance), charges);
    EXPECT_EQ(game.Books().balances.coins, before.coins);
    EXPECT_EQ(game.Books().balances.wands, before.wands);
    EXPECT_EQ(game.Books().balances.lightBulbs, before.lightBulbs);
    game.ExpectCountersMatchBackend();
}

// The coins that covered the target when it was armed go on a light bulb before a cell is tapped, and then nothing
// pays for the target.
TEST_P(DailyChallenge, ATargetArmedWithCoinsThatAreSpentBeforeTheCellOpensNothing) {
    // The other balances start at zero, so boosters are paid for in coins. The light bulb takes 50
    // of the 100, and the 50 left no longer cover the target.
    game.Backend().Seed([](backend::Books& books) { books.balances = {.coins = 100, .hearts = 5}; });
    Open();
    game.Tap("target");
    game.Tap("lightBulb");
    game.Wait(3s);
    ASSERT_EQ(OpenLetters(), 1);
    TapAClosedCell();
    game.Wait(3s);

    EXPECT_EQ(OpenLetters(), 1);
    EXPECT_EQ(game.Backend().CallCount(rpc::kUpdateBalance), 1);
    EXPECT_EQ(game.Books().balances.coins, 50);
    EXPECT_FALSE(game.IsShown("targetHint"));
    EXPECT_TRUE(game.IsOpen(core::PopupNames::ERN_FREE_COINS));
    // An empty journal means that no payment is left to be settled later.
    EXPECT_THAT(game.Service<core::MoneyJournal>().FindAll(""), testing::IsEmpty());
    game.ExpectCountersMatchBackend();
}

// The books hold fewer coins than the screen shows, and the backend refuses the charge: nothing opens or is owed.
TEST_P(DailyChallenge, ATargetWhoseChargeIsRefusedOpensNothing) {
    game.Backend().Seed([](backend::Books& books) { books.balances = {.coins = 300, .hearts = 5}; });
    Open();
    game.TolerateFailedCalls();
    // Emptied only after the challenge is open, so the game still believes in 300 coins and sends
    // the charge.
    game.Backend().Seed([](backend::Books& books) { books.balances.coins = 0; });
    game.Tap("target");
    TapAClosedCell();
    game.Wait(3s);

    EXPECT_EQ(OpenLetters(), 0);
    EXPECT_EQ(game.Backend().CallCount(rpc::kUpdateBalance), 1);
    EXPECT_EQ(game.Books().balances.coins, 0);
    EXPECT_FALSE(game.IsShown("targetHint"));
    EXPECT_THAT(game.Service<core::MoneyJournal>().FindAll(""), testing::IsEmpty());
    game.ExpectCountersMatchBackend();
    // After the refusal the game knows that the coins are gone, so the next booster leads to the
    // offer of coins.
    game.Tap("lightBulb");
    game.WaitUntil([this] { return game.IsOpen(core::PopupNames::ERN_FREE_COINS); });
}

// Its cells would be of no use the next day, so a payment that is still in doubt then is given back.
TEST_P(DailyChallenge, ABoosterWhosePaymentIsInDoubtOvernightIsGivenBack) {
    game.Backend().Seed([](backend::Books& books) { books.balances = {.coins = 200, .hearts = 5}; });
    Open();
    game.Backend().Hold(rpc::kUpdateBalance);
    game.Tap("wand");
    game.Wait(0.3s);
    // The game goes away with the payment unanswered, so it cannot know whether the coins were
    // taken. The books show that they were, all 200 of them.
    game.Quit();
    game.Backend().Heal();
    ASSERT_EQ(game.Books().balances.coins, 0);

    game.SkipAhead(std::chrono::days(1));
    game.ReturnAsGuest();
    game.Settle();
    EXPECT_EQ(game.Books().balances.coins, 200);
    game.ExpectCountersMatchBackend();
}

TEST_P(DailyChallenge, ADayWithoutALevelSaysToComeBackLaterAndCanBeLeft) {
    game.ReturnToLevel(3);
    // Only the file of ordinary levels is still read from the assets. Any other file yields a list
    // with level 1 alone, so the number of the day, 42, is not found.
    game.Service<play::LevelLibrary>() = play::LevelLibrary([](const std::string& fileName) {
        return fileName == "levels.json"
                   ? engine::Assets::ReadData(fileName)
                   : R"([{"level":1,"backgroundId":"","words":[{"letters":[{"column":0,"row":0,"state":0,"symbol":"A"}]}]}])";
    });
    game.OpenDailyChallenge();
    game.WaitFor("comeBackLater/ok");
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("tiers/title")) << "the tiers' card steps aside for the popup";
    game.Tap("comeBackLater/ok");
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("tiers/title"));
    EXPECT_FALSE(Crossword().HasLevel());
    game.LeaveDailyChallenge();
}

TEST_P(DailyChallenge, TheWordLengthsAreThoseOfTheWordsStillToFind) {
    Open();
    auto& crossword = game.Service<play::DailyChallengeCrosswordManager>();
    // Both lengths are taken over the unfound words, so finding the longest ones lowers the
    // maximum, and with no word left both are 0.
    const int longest = crossword.GetMaxLettersCount();
    EXPECT_EQ(crossword.GetMinLettersCount(), 4);
    for (const core::WordData& word : crossword.CurrentLevelData().words) {
        if (std::ssize(word.letters) == longest) {
            game.Swipe(word.GetWord());
        }
    }
    EXPECT_LT(crossword.GetMaxLettersCount(), longest);

    crossword.CompleteCurrentLevel();
    EXPECT_EQ(crossword.GetMaxLettersCount(), 0);
    EXPECT_EQ(crossword.GetMinLettersCount(), 0);
    game.WaitFor("tiers/next");
}

TEST_P(DailyChallenge, WithoutTheTierTableTheRewardIsPaidAndThePanelCanBeLeft) {
    game.TolerateFailedCalls();
    // Set before opening, so the table is missing for the whole visit. The reward does not depend
    // on it, since the backend pays when the trophy is charged.
    game.Backend().Fail(rpc::kGetTiers);
    Open(2);
    game.CatchBirds(3);
    Finish();
    ExpectPointsWon(150);
    game.Tap("tiers/next");
    game.WaitForScene(core::Scene::Level);
}

// Parameterized tests run only when their suite is instantiated, which this line does for the
// whole fixture.
QUILLORY_AGAINST_BOTH_BACKENDS(DailyChallenge);

// The backend pays by its own table, whatever the table that the game was shown.
TEST(DailyChallengeTiers, AnExtremeRewardInTheTableEndsWithTheBackendsPoints) {
    // The smallest and largest int are the cases where adding the table's amount to 1000 points
    // would go furthest wrong; the largest would not even fit.
    for (const int reward : {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(reward);
        test::GameDriver game;
        game.Backend().Distort(rpc::kGetTiers, [reward](backend::Message& answer) {
            auto& table = dynamic_cast<geniusPoints::TiersResponse&>(answer);
            for (geniusPoints::Tier& tier : *table.mutable_entities()) {
                tier.mutable_reward()->set_amount(reward);
            }
        });
        game.Backend().Seed([](backend::Books& books) {
            // The first catch of a trophy fills the tier, 2 + 1. Solving the level brings the
            // total to 5, which is 2 of 5 in the second tier, so exactly one reward of 150 is due.
            books.challenge.trophies = 2;
            books.balances.geniusPoints = 1000;
        });
        game.ReturnToLevel(3);
        const int before = game.Books().balances.geniusPoints;
        game.OpenDailyChallenge();
        game.CatchBirds(3);
        game.SolveLevel();
        game.WaitFor("tiers/next");
        game.Wait(7s);

        EXPECT_EQ(game.Books().balances.geniusPoints, before + 150);
        EXPECT_EQ(game.Player().GetGPValue(), before + 150);
    }
}

}  // namespace
