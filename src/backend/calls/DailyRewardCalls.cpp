/*
 * Runs a repeating series of daily prizes. The books hold how many days of the series are
 * collected and whether today's is, and NextDayIndex turns the count into the next day to give.
 * The progress call only reads this, while collecting moves it on and credits the prize.
 */
#include "backend/calls/Routes.h"
#include "protocol/daily_reward.pb.h"

namespace backend {
namespace {

// Cash is counted in cents, so this is one dollar.
constexpr Prize kDollar{Currency::Cash, 100};

template <class Target>
void WritePrize(Prize prize, Target& target) {
    target.set_currency(static_cast<int>(prize.currency));
    target.set_amount(prize.amount);
}

// A day that is missed does not break the series: it goes on where the player left it.
std::size_t NextDayIndex(const Visit& visit) {
    // In a series of 7, a count of 3 gives index 3 and a count of 7 gives index 0 again. The
    // series must not be empty, or this divides by zero.
    return visit.books.rewardDaysCollected % visit.rules.dailyRewards.size();
}

dailyReward::DailyRewardDto PlaceInSeries(const Visit& visit) {
    dailyReward::DailyRewardDto place;
    place.set_id(visit.account);
    place.set_target(visit.account);
    place.set_daylevel(visit.books.rewardDaysCollected);
    place.set_totaldays(static_cast<int>(visit.rules.dailyRewards.size()));
    return place;
}

dailyReward::ResponseRewards GetDailyRewards(Visit& visit, const dailyReward::JwtAuth&) {
    dailyReward::ResponseRewards answer;
    for (const Rules::RewardDay& day : visit.rules.dailyRewards) {
        dailyReward::RewardInfo& row = *answer.add_rewards();
        // Index counts from 0 and key from 1, both taken after the row was added.
        row.set_index(answer.rewards_size() - 1);
        row.set_key(answer.rewards_size());
        WritePrize(day.prize, row);
    }
    return answer;
}

dailyReward::DailyRewardProgressDto GetDailyProgress(Visit& visit, const dailyReward::RequestGetProgressDto&) {
    dailyReward::DailyRewardProgressDto answer;
    *answer.mutable_dailyreward() = PlaceInSeries(visit);
    answer.set_isavailableprize(!visit.books.rewardCollectedToday);
    // A finished series that has today's prize to give has begun anew.
    if (answer.isavailableprize()) {
        // After the seventh of 7 days the level stays 7 for the rest of that day, and reads 0 once
        // a new prize is available.
        answer.mutable_dailyreward()->set_daylevel(static_cast<int>(NextDayIndex(visit)));
    }
    // Once today's prize is collected, this is already the next one.
    WritePrize(visit.rules.dailyRewards[NextDayIndex(visit)].prize, *answer.mutable_prize());
    return answer;
}

dailyReward::ResponseDailyRewardDto CollectDailyReward(Visit& visit, const dailyReward::JwtAuth&) {
    Books& books = visit.books;
    Require(!books.rewardCollectedToday, Status::FailedPrecondition, "Today's reward is collected.");
    // The index has to be taken before the count changes, since it is derived from it.
    const std::size_t index = NextDayIndex(visit);
    const Rules::RewardDay& day = visit.rules.dailyRewards[index];
    books.rewardCollectedToday = true;
    // Counting from the index restarts the series: 7 collected gives index 0 and a new count of 1,
    // so the count does not outgrow the series.
    books.rewardDaysCollected = static_cast<int>(index) + 1;
    books.balances.Credit(day.prize);
    if (day.withDollar) {
        books.balances.Credit(kDollar);
    }

    dailyReward::ResponseDailyRewardDto answer;
    *answer.mutable_dailyreward() = PlaceInSeries(visit);
    WritePrize(day.prize, *answer.mutable_prize());
    *answer.mutable_userbalance() = visit.BalancesAs<dailyReward::ResponseUserBalanceDto>();
    // The extra dollar is in the balances but not in the prize, so this flag reports it.
    answer.set_isdollarreward(day.withDollar);
    return answer;
}

}  // namespace

void AddDailyRewardCalls(Routes& routes) {
    routes.Add(rpc::kGetDailyRewards, GetDailyRewards);
    routes.Add(rpc::kGetDailyProgress, GetDailyProgress);
    routes.Add(rpc::kCollectDailyReward, CollectDailyReward);
}

}  // namespace backend
