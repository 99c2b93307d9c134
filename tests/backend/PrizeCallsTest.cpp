/*
 * Checks everything that is won rather than bought: level gifts, scratch cards, daily rewards and
 * the daily challenge. Tests move the backend's clock to open a new day and compare the books
 * before and after. Cash from a gift or a card is only promised until a confirm call books it,
 * while other prizes are booked at once. Two fixtures set the odds: one fixes the level gifts, the
 * other makes each gift and card win cash.
 */
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/Caller.h"
#include "protocol/daily_reward.pb.h"
#include "protocol/genius_points.pb.h"
#include "protocol/scratch_card.pb.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using Card = scratchCard::ResponseScratchCardDto;

class Prizes : public BackendFixture {
protected:
    // With a single gift in the list the draw has one possible outcome, so amounts can be checked
    // exactly. The card prizes are not set here, only their number per day.
    Prizes()
        : BackendFixture(R"({
        "levelGifts": {"eachLevelUpTo": 1, "thenEvery": 3,
                       "prizes": [{"currency": "BOOSTER_WAND", "amount": 2, "weight": 1}]},
        "scratchCards": {"perDay": 1},
        "dailyRewards": [{"currency": "COIN_CURRENCY", "amount": 5},
                         {"currency": "GP_CURRENCY", "amount": 7, "withDollar": true}],
        "dailyChallenge": {"trophiesPerDay": 3, "tiers": [{"name": "Low", "trophies": 2, "geniusPoints": 10},
                                                          {"name": "High", "trophies": 3, "geniusPoints": 100}]}})") {}

    std::pair<int, bool> RewardProgress() {
        const auto progress = player.Ask<dailyReward::DailyRewardProgressDto>(rpc::kGetDailyProgress);
        return {progress.dailyreward().daylevel(), progress.isavailableprize()};
    }

    geniusPoints::UserTier UserTier() { return player.Ask<geniusPoints::UserTier>(rpc::kGetUserTier); }

    // Puts the challenge's state and the points owned into one string, so that a failure shows all
    // of them together.
    std::string Standing() {
        const auto place = UserTier();
        return fmt::format("tier {}, {} trophies, {} points", place.tier().id(), place.trophies(),
                           Owned().geniusPoints);
    }
};

TEST_F(Prizes, ALevelGiftIsHandedOutOncePerFirstCompletion) {
    const int wands = Owned().wands;
    std::vector<int> gifts;
    // The second 1 is a replay and wins nothing. Level 2 has no gift, and 3 is the first multiple
    // of thenEvery past the levels that each have one.
    for (const int level : {1, 1, 2, 3}) {
        player.WinLevel(level);
        gifts.push_back(player.Ask<Card>(rpc::kGetLevelGift).amount());
        EXPECT_EQ(player.Ask<Card>(rpc::kGetLevelGift).amount(), 0);
    }
    EXPECT_THAT(gifts, testing::ElementsAre(2, 0, 0, 2));
    EXPECT_EQ(Owned().wands, wands + 4);
}

TEST_F(Prizes, EachDayHasOneCardThatShowsWhatItBooks) {
    std::set<Currency> seen;
    // The clock moves on after each round, which is what brings the next card.
    for (int day = 0; day < 60; ++day, backend.Advance(24h)) {
        // Taken afresh each day, so hearts that grew back overnight do not count as a difference.
        Balances expected = Owned();
        EXPECT_EQ(player.Ask<scratchCard::ResponseCountDto>(rpc::kGetDailyCardCount).count(), 1);
        const auto card = player.Ask<Card>(rpc::kGetDailyCard);
        EXPECT_EQ(player.Ask<Card>(rpc::kGetDailyCard).ByteSizeLong(), 0) << "none is left";

        const Prize prize{CurrencyOfCode(card.currency()), card.amount()};
        seen.insert(prize.currency);
        ASSERT_EQ(card.payload_size(), 9);
        const std::string winner = fmt::format("{}:{}", NameOf(prize.currency), prize.amount);
        EXPECT_THAT(card.payload(), testing::Contains(winner));
        for (const auto& cell : card.payload()) {
            // The winning cell must appear at least three times and each other cell fewer than
            // three, or the card would show two prizes.
            EXPECT_EQ(std::ranges::count(card.payload(), cell) >= 3, cell == winner) << cell;
        }

        if (prize.currency == Currency::Cash) {
            // Cash is not in the books until it is confirmed.
            EXPECT_EQ(Owned(), expected);
            player.Do(rpc::kConfirmCash);
        }
        expected.Credit(prize);
        EXPECT_EQ(Owned(), expected);
        // A further confirm must add nothing, whichever prize it was.
        player.Do(rpc::kConfirmCash);
        EXPECT_EQ(Owned(), expected);
    }
    // The prizes are drawn, so the 60 days are there to make both kinds turn up: cash, which needs
    // a confirm, and coins, which do not.
    EXPECT_THAT(seen, testing::IsSupersetOf({Currency::Cash, Currency::Coins}));
}

// Every gift and card wins cash here: 25 cents a gift, 200 a card.
class CashPrizes : public BackendFixture {
protected:
    CashPrizes()
        : BackendFixture(R"({
        "levelGifts": {"eachLevelUpTo": 20, "thenEvery": 1,
                       "prizes": [{"currency": "REAL_CURRENCY", "amount": 25, "weight": 1}]},
        "scratchCards": {"perDay": 1, "prizes": [{"currency": "REAL_CURRENCY", "amount": 200, "weight": 1}]}})") {}
};

// A confirm books the cash just handed out, and a gift's whose own confirm was lost. A daily card closed unscratched
// sends nothing, so its cash is the player's only until the next card or gift.
TEST_F(CashPrizes, AConfirmBooksTheCardJustHandedOutAndEveryGiftNotYetConfirmed) {
    // In the third story the first card's 200 is lost when the gift comes. The gift's 25 waits
    // through the next day's card, and the confirm books 25 + 200 = 225.
    enum Step { ALevelGift, ADailyCard, Confirm, NextDay };
    const struct {
        const char* story;
        std::vector<Step> steps;
        int booked;
    } cases[] = {
        {"a forfeited card, then a gift", {ADailyCard, ALevelGift, Confirm}, 25},
        {"a forfeited card, then the next day's card", {ADailyCard, NextDay, ADailyCard, Confirm}, 200},
        {"a forfeited card, then a gift whose confirm was lost, then a card",
         {ADailyCard, ALevelGift, NextDay, ADailyCard, Confirm},
         225},
        {"a gift whose confirm was lost, then a gift", {ALevelGift, ALevelGift, Confirm}, 50},
        {"a gift whose confirm was lost, then a card", {ALevelGift, ADailyCard, Confirm}, 225},
        {"a card confirmed twice", {ADailyCard, Confirm, Confirm}, 200},
    };
    for (int guest = 0; const auto& story : cases) {
        // Each story plays on a new account, so no gift or card is left over from the one before,
        // although all share one backend and its clock.
        Caller someone{backend.Ports()};
        const int account = someone.LogIn(fmt::format("deviceId: 'phone {}'", ++guest)).id();
        const int cashBefore = backend.BooksOf(account).balances.cash;
        for (int level = 1; const Step step : story.steps) {
            switch (step) {
                case ALevelGift:
                    // The level goes up with each gift, because a replayed level would hand out
                    // none.
                    someone.WinLevel(level++);
                    EXPECT_EQ(someone.Ask<Card>(rpc::kGetLevelGift).amount(), 25) << story.story;
                    break;
                case ADailyCard: EXPECT_EQ(someone.Ask<Card>(rpc::kGetDailyCard).amount(), 200) << story.story; break;
                case Confirm: someone.Do(rpc::kConfirmCash); break;
                case NextDay: backend.Advance(24h); break;
            }
        }
        const Books books = backend.BooksOf(account);
        EXPECT_EQ(books.balances.cash - cashBefore, story.booked) << story.story;
        // After the confirm nothing may stay pending, or a later one would book it as well.
        EXPECT_EQ(UnconfirmedCash(books), 0) << story.story;
    }
}

TEST_F(Prizes, TheDailyRewardComesOnceEachUtcDateAndItsSeriesBeginsAgain) {
    const auto table = player.Ask<dailyReward::ResponseRewards>(rpc::kGetDailyRewards);
    ASSERT_EQ(table.rewards_size(), 2);
    // Days are numbered from 1, so the entry at index 1 has the key 2.
    EXPECT_EQ(std::pair(table.rewards(1).key(), table.rewards(1).amount()), std::pair(2, 7));

    EXPECT_EQ(RewardProgress(), std::pair(0, true));
    EXPECT_FALSE(player.Ask<dailyReward::ResponseDailyRewardDto>(rpc::kCollectDailyReward).isdollarreward());
    // Stops a millisecond short of midnight, where the day's reward is still taken.
    backend.Advance(12h - 1ms);
    EXPECT_EQ(player.Try(rpc::kCollectDailyReward), Status::FailedPrecondition);
    // Going back to an earlier date must not open the reward again. The next step returns and adds
    // the missing millisecond, which makes 12 hours in all since the first reward.
    backend.Advance(-24h);
    EXPECT_EQ(RewardProgress(), std::pair(1, false));
    backend.Advance(24h + 1ms);
    EXPECT_EQ(RewardProgress(), std::pair(1, true));

    const auto second = player.Ask<dailyReward::ResponseDailyRewardDto>(rpc::kCollectDailyReward);
    EXPECT_TRUE(second.isdollarreward());
    EXPECT_EQ(second.dailyreward().daylevel(), 2);
    // The first day gave 100 + 5 coins. The second gave 7 points, and its dollar is booked as 100
    // cents.
    EXPECT_EQ(std::tuple(Owned().coins, Owned().geniusPoints, Owned().cash), std::tuple(105, 7, 100));
    backend.Advance(24h);
    EXPECT_EQ(RewardProgress(), std::pair(0, true));
}

TEST_F(Prizes, TrophiesFillTheTiersAndAFullTierPaysOnce) {
    const auto charge = [&](int trophies) {
        for (int i = 0; i < trophies; ++i) {
            player.Do(rpc::kChargeTrophy);
        }
    };
    EXPECT_EQ(player.Ask<geniusPoints::TiersResponse>(rpc::kGetTiers).entities_size(), 2);
    charge(1);
    EXPECT_EQ(Standing(), "tier 1, 1 trophies, 0 points");
    // The first of these fills Low with 2 trophies and pays 10 points, and the second opens the
    // next tier. That makes three in the day, so a fourth is refused.
    charge(2);
    EXPECT_EQ(player.Try(rpc::kChargeTrophy), Status::FailedPrecondition);
    EXPECT_EQ(Standing(), "tier 2, 1 trophies, 10 points");

    backend.Advance(24h);
    charge(3);
    // One trophy carried over and two new ones fill High for 100 points. The third is accepted but
    // neither raises the count above 3 nor pays again.
    EXPECT_EQ(Standing(), "tier 2, 3 trophies, 110 points");
    backend.Advance(24h);
    // A day after the last tier was filled the climb starts over, and the points earned stay.
    EXPECT_EQ(Standing(), "tier 1, 0 trophies, 110 points");
}

TEST_F(Prizes, AFinishedChallengeIsClosedUntilMidnight) {
    player.Do(rpc::kCheckDailyWord, "word: 'TEA' tierLevel: 42");
    EXPECT_TRUE(UserTier().isavailable());
    player.Do(rpc::kCheckDailyWord, "word: 'EAT' tierLevel: 42 isLastWord: true");
    EXPECT_FALSE(UserTier().isavailable());

    // Waits exactly as long as the answer says, so this also checks that the time given is enough.
    backend.Advance(std::chrono::milliseconds(UserTier().availableafterms()));
    // The same closing word sent after midnight, still with the earlier tierLevel, must not close
    // the new day's challenge.
    player.Do(rpc::kCheckDailyWord, "word: 'EAT' tierLevel: 42 isLastWord: true");
    EXPECT_TRUE(UserTier().isavailable());
}

}  // namespace
}  // namespace backend
