/*
 * Plays through levels over the wire: what a start costs, what a win books, how hearts grow back
 * and which found words are kept and paid. Starting a level selects the one that the next win
 * counts, so the order of Start and the counter call matters throughout. Pinned rules give 10
 * hearts, one more every 60 seconds, and cities of 1, 2, 2 and 3 levels. Words are asked for by
 * type: 1 for level words, 2 for bonus words, 3 for daily ones.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/Caller.h"
#include "protocol/balance.pb.h"
#include "protocol/crossword.pb.h"
#include "protocol/genius_points.pb.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Levels : public BackendFixture {
protected:
    auto Start(int level) {
        return player.Ask<crossword::ResponseStartLevelDto>(rpc::kStartLevel, fmt::format("level: {}", level));
    }

    // Returns the new balance of points when the word is paid and 0 when it is refused, even if
    // the player already owns some.
    int OfferBonus(const std::string& word, int level) {
        return player
            .Ask<geniusPoints::ResponseCheck>(rpc::kCheckBonusWord, fmt::format("word: '{}' level: {}", word, level))
            .balancegp();
    }

    std::vector<std::string> Words(int type, int level) {
        const auto answer =
            player.Ask<geniusPoints::ResponseGet>(rpc::kGetWords, fmt::format("type: {} level: {}", type, level));
        std::vector<std::string> words;
        for (const auto& entry : answer.data()) {
            // Each use of this helper also checks that no word comes without a description.
            EXPECT_FALSE(entry.word().description().empty());
            words.push_back(entry.word().word());
        }
        return words;
    }

    // The second number is in seconds and is 0 when no heart is on its way.
    std::pair<int, int> HeartsAndWait() {
        const auto answer = player.Ask<balance::ResponseGenerateHeartsRemainingTimeDto>(rpc::kGetHeartTime);
        return {answer.balanceheart(), answer.remainingtime()};
    }
};

TEST_F(Levels, ANewLevelCostsOneHeartHoweverOftenItIsEntered) {
    player.WinLevel(1);
    const auto first = Start(2);
    // The answer says 1 although level 2 was entered: one level is completed so far. The hearts
    // went from 10 to 9 for level 1 and to 8 for level 2.
    EXPECT_EQ(first.level(), 1);
    EXPECT_EQ(first.balanceheart(), 8);
    EXPECT_TRUE(first.isnewlevel());

    EXPECT_EQ(Start(1).balanceheart(), 8);
    const auto again = Start(2);
    EXPECT_EQ(again.balanceheart(), 8);
    EXPECT_FALSE(again.isnewlevel());
}

TEST_F(Levels, WithoutAHeartOnlyLevelsAlreadyPaidForStart) {
    backend.Seed([](Books& books) { books.balances.hearts = 1; });
    EXPECT_EQ(Start(1).balanceheart(), 0);
    // Starting level 1 again inside this call is free, which is why it works with no heart left.
    player.WinLevel(1);
    EXPECT_EQ(player.Try(rpc::kStartLevel, "level: 2"), Status::FailedPrecondition);
    Start(1);
    backend.Advance(60s);
    Start(2);
}

TEST_F(Levels, ALevelIsCountedOnceAndAReplayNever) {
    // With no level started the call is still answered with Ok, but nothing is counted.
    player.Do(rpc::kIncrementLevelCounter);
    EXPECT_EQ(backend.PlayerBooks().levelsCompleted, 0);

    player.WinLevel(1);
    player.WinLevel(2);
    const Books counted = backend.PlayerBooks();
    EXPECT_EQ(counted.levelsCompleted, 2);
    player.Do(rpc::kIncrementLevelCounter);
    EXPECT_EQ(backend.PlayerBooks(), counted);

    // Level 3 is paid for and open, yet the win that follows belongs to the replay of level 2 and
    // must not count for it.
    Start(3);
    player.WinLevel(2);
    EXPECT_EQ(backend.PlayerBooks().levelsCompleted, 2);
    EXPECT_EQ(Owned().coins, counted.balances.coins);
}

TEST_F(Levels, TheWinPopupsRewardIsBookedOnMultiplesOfTheCitysLength) {
    std::vector<int> rewards;
    for (int level = 1; level <= 7; ++level) {
        const int before = Owned().coins;
        player.WinLevel(level);
        rewards.push_back(Owned().coins - before);
    }
    // The number tested is the level's own, not its place in the city: 4 and 6 open their cities
    // and pay as multiples of 2 and 3. Level 1 pays nothing although its city has one level. The
    // row fits a rule that takes the length of the city where the next level lies: 1 against 2, 3
    // against 2, 5 against 3.
    EXPECT_THAT(rewards, ElementsAre(0, 50, 0, 50, 0, 50, 0));
}

TEST_F(Levels, ThePiggyBankFillsToItsBrimAndEmptiesIntoTheCoins) {
    player.WinLevel(1);
    player.WinLevel(2);
    EXPECT_FALSE(player.Ask<balance::ResponseCheckPiggyBank>(rpc::kCheckPiggyBank).ispiggybankfull());
    // 15 coins a level make 30 after two wins, and the third would make 45 but stops at the
    // capacity of 40.
    player.WinLevel(3);
    EXPECT_TRUE(player.Ask<balance::ResponseCheckPiggyBank>(rpc::kCheckPiggyBank).ispiggybankfull());

    player.Do(rpc::kSmashPiggyBank);
    const auto after = player.Ask<balance::ResponseUserBalanceDto>(rpc::kSmashPiggyBank);
    // The 50 is the reward for level 2. The second smash finds an empty bank and adds nothing.
    EXPECT_EQ(after.balancecoin(), 100 + 50 + 40);
    EXPECT_EQ(after.balancepiggybank(), 0);
}

TEST_F(Levels, HeartsGrowBackFromTheMomentThatOneIsSpent) {
    // Time spent with full hearts must not be saved up for later.
    backend.Advance(24h);
    EXPECT_EQ(HeartsAndWait(), std::pair(10, 0));
    player.Do(rpc::kUpdateBalance, "type: 11 currency: 4 amount: 4");
    backend.Advance(59500ms);
    // Half a second is left, and the wait is rounded up to 1.
    EXPECT_EQ(HeartsAndWait(), std::pair(6, 1));
    backend.Advance(80500ms);
    Start(1);
    // 140 seconds after spending, two hearts are back and 20 seconds of the third have passed: 6 +
    // 2 - 1 = 7, with 40 left. Spending another heart does not restart the wait.
    EXPECT_EQ(HeartsAndWait(), std::pair(7, 40));

    backend.Advance(-1h);
    // A clock set back takes no hearts away, and the wait is held to one full interval instead of
    // growing by an hour.
    EXPECT_EQ(HeartsAndWait(), std::pair(7, 60));
    // A year in milliseconds does not fit into 32 bits.
    backend.Advance(24h * 365);
    EXPECT_EQ(HeartsAndWait(), std::pair(10, 0));
    // A credit may go past the maximum of 10, while growing back stops there.
    player.Do(rpc::kUpdateBalance, "type: 1 currency: 4 amount: 2");
    EXPECT_EQ(HeartsAndWait(), std::pair(12, 0));
}

TEST_F(Levels, LevelWordsAreKeptAndEarnNothingHere) {
    Start(1);
    EXPECT_EQ(player.Ask<geniusPoints::ResponseCheckMain>(rpc::kCheckMainWord, "word: 'TEA' level: 1").gp_per_letter(),
              2);
    player.Do(rpc::kCheckMainWord, "word: 'ATE' level: 1");
    player.Do(rpc::kCheckMainWord, "word: 'tea' level: 1 isLastWord: true");
    Start(1);
    // The words keep the order in which they were found, and the lower-case repeat adds no second
    // entry. Starting again clears nothing, because level 1 has not been counted yet.
    EXPECT_THAT(Words(1, 1), ElementsAre("TEA", "ATE"));
    EXPECT_EQ(Owned().geniusPoints, 0);
}

// Entered again on a level that started without its found words, or on a completed level played again.
TEST_F(Levels, ALevelWordPaysItsPointsOncePerPlayer) {
    const auto pointsPerLetter = [this](const std::string& word, int level) {
        return player
            .Ask<geniusPoints::ResponseCheckMain>(rpc::kCheckMainWord, fmt::format("word: '{}' level: {}", word, level))
            .gp_per_letter();
    };
    Start(1);
    EXPECT_EQ(pointsPerLetter("TEA", 1), 2);
    EXPECT_EQ(pointsPerLetter("TEA", 1), 0);
    EXPECT_EQ(pointsPerLetter("tea", 1), 0);
    player.Do(rpc::kIncrementLevelCounter);
    Start(1);
    // The replay must begin with an empty list, or the 0 that follows would only show an ordinary
    // repeat.
    ASSERT_THAT(Words(1, 1), IsEmpty());

    EXPECT_EQ(pointsPerLetter("TEA", 1), 0);
    EXPECT_THAT(Words(1, 1), ElementsAre("TEA")) << "it is found all the same";
    EXPECT_EQ(pointsPerLetter("ATE", 1), 2);
    // Payment is remembered for each level separately, so the same word pays again on level 2.
    EXPECT_EQ(pointsPerLetter("TEA", 2), 2);
}

TEST_F(Levels, AReplayFindsItsLevelAndTheCompletedOneAfterItEmpty) {
    for (int level = 1; level <= 3; ++level) {
        Start(level);
        player.Do(rpc::kCheckMainWord, fmt::format("word: 'TEA' level: {}", level));
        if (level < 3) {
            player.Do(rpc::kIncrementLevelCounter);
        }
    }
    // Levels 1 and 2 are completed and 3 is under way. Replaying 1 clears its words and those of
    // 2, while the unfinished level keeps what was found.
    Start(1);
    EXPECT_THAT(Words(1, 1), IsEmpty());
    EXPECT_THAT(Words(1, 2), IsEmpty());
    EXPECT_THAT(Words(1, 3), ElementsAre("TEA"));
}

TEST_F(Levels, TheLastLevelCanBePlayedAgainThoughItIsNeverCounted) {
    backend.Seed([](Books& books) { books.levelsCompleted = 7; });
    Start(8);
    // Level 8 is the last of the pinned cities, so no count marks it as done. The last word does
    // that instead: the next start clears the list, and without that flag, as further down, the
    // words stay.
    player.Do(rpc::kCheckMainWord, "word: 'TEA' level: 8 isLastWord: true");
    Start(8);
    EXPECT_THAT(Words(1, 8), IsEmpty());

    player.Do(rpc::kCheckMainWord, "word: 'TEA' level: 8");
    Start(8);
    EXPECT_THAT(Words(1, 8), ElementsAre("TEA"));
}

TEST_F(Levels, ABonusWordIsARealWordAndPaysOncePerLevel) {
    player.Do(rpc::kCheckMainWord, "word: 'TEA' level: 1");
    EXPECT_EQ(OfferBonus("EATS", 1), 12);
    // The backslash keeps the apostrophe from ending the quoted text of the request. "TEA" is
    // refused because it was already found as a level word.
    for (const char* word : {"EATS", "eats", "TEA", "TSEA", "AT", "", "cat\\'s"}) {
        EXPECT_EQ(OfferBonus(word, 1), 0) << word;
    }
    player.WinLevel(1);
    Start(1);
    EXPECT_EQ(OfferBonus("EATS", 1), 0);

    // 4 letters at 3 points make 12 more on the new level, and "SEA" adds 9.
    EXPECT_EQ(OfferBonus("EATS", 2), 24);
    EXPECT_EQ(OfferBonus("SEA", 2), 33);
    EXPECT_THAT(Words(2, 1), ElementsAre("EATS"));
    // Level 0 asks for all levels together and lists "EATS" once, though it was found on two.
    EXPECT_THAT(Words(2, 0), ElementsAre("EATS", "SEA"));
}

TEST_F(Levels, DailyWordsAreKeptApartAndForTheirDateAlone) {
    backend.SetNow(Day(std::chrono::year(2025) / 4 / 6));
    player.Do(rpc::kCheckDailyWord, "word: 'TEA' tierLevel: 24");
    EXPECT_THAT(Words(3, 24), ElementsAre("TEA"));
    EXPECT_THAT(Words(1, 24), IsEmpty());

    // The same tierLevel is asked for on another date, so the number alone must not bring back
    // April's words.
    backend.SetNow(Day(std::chrono::year(2025) / 6 / 4));
    EXPECT_THAT(Words(3, 24), IsEmpty());
}

}  // namespace
}  // namespace backend
