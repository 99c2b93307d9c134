/*
 * Serves the ladder of tiers that trophies climb and that pays genius points. A won trophy passes
 * the daily limit, then AddToLadder moves the ladder and credits the balance, and only then are
 * the tier and the balances read for the answer. The state is the challenge in the visit's books,
 * which these calls change in memory and leave to the visit to save.
 */
#include <algorithm>

#include "backend/calls/Routes.h"
#include "protocol/genius_points.pb.h"

namespace backend {
namespace {

// The index counts from 0 but the id on the wire from 1, so index 0 is sent as tier 1. An index
// outside the rules throws from at().
geniusPoints::Tier TierAt(const Rules& rules, int index) {
    const Rules::Tier& rule = rules.tiers.at(index);
    geniusPoints::Tier tier;
    tier.set_id(index + 1);
    tier.set_name(rule.name);
    tier.set_trophies(rule.trophies);
    tier.mutable_reward()->set_currency(static_cast<int>(Currency::GeniusPoints));
    tier.mutable_reward()->set_amount(rule.geniusPoints);
    return tier;
}

geniusPoints::TiersResponse GetTiers(Visit& visit, const geniusPoints::FindTier&) {
    geniusPoints::TiersResponse answer;
    for (int index = 0; index < std::ssize(visit.rules.tiers); ++index) {
        *answer.add_entities() = TierAt(visit.rules, index);
    }
    answer.set_totalcount(answer.entities_size());
    return answer;
}

// A ladder that is climbed to the top shows its last tier full until the next day begins it anew.
geniusPoints::UserTier GetUserTier(Visit& visit, const geniusPoints::JwtAuth&) {
    const DailyChallenge& challenge = visit.books.challenge;
    const int lastIndex = static_cast<int>(visit.rules.tiers.size()) - 1;

    geniusPoints::UserTier answer;
    answer.set_userid(visit.account);
    *answer.mutable_tier() = TierAt(visit.rules, std::min(challenge.tiersFilled, lastIndex));
    // With 5 tiers and tiersFilled at 5, lastIndex is 4: the fifth tier is shown with its full
    // trophy count, since the real counter went back to 0 when it was filled.
    answer.set_trophies(challenge.tiersFilled > lastIndex ? answer.tier().trophies() : challenge.trophies);
    answer.set_todaytrophies(challenge.trophiesToday);
    answer.set_isavailable(!challenge.finishedToday);
    if (challenge.finishedToday) {
        answer.set_availableafterms((visit.books.today + std::chrono::days(1) - visit.now).count());
    }
    return answer;
}

// True if the trophy fills its tier, which then pays.
bool AddToLadder(Books& books, const std::vector<Rules::Tier>& tiers) {
    DailyChallenge& challenge = books.challenge;
    // The order matters: a finished ladder returns before the trophy is counted. Otherwise, with 2
    // trophies in a tier of 3, the increment gives 3, which is not below 3, so the tier is full.
    if (challenge.tiersFilled >= std::ssize(tiers) || ++challenge.trophies < tiers.at(challenge.tiersFilled).trophies) {
        return false;
    }
    // Pays before tiersFilled moves on, because the same index picks the reward.
    books.balances.Credit({Currency::GeniusPoints, tiers.at(challenge.tiersFilled).geniusPoints});
    ++challenge.tiersFilled;
    challenge.trophies = 0;
    return true;
}

geniusPoints::ChargeTrophyResult ChargeTrophy(Visit& visit, const geniusPoints::JwtAuth& request) {
    Require(visit.books.challenge.trophiesToday < visit.rules.trophiesPerDay, Status::FailedPrecondition,
            "Today's trophies are all won.");
    // Counts toward the daily limit even when the ladder is full and the trophy moves nothing.
    ++visit.books.challenge.trophiesToday;

    geniusPoints::ChargeTrophyResult answer;
    answer.set_rewarded(AddToLadder(visit.books, visit.rules.tiers));
    *answer.mutable_usertier() = GetUserTier(visit, request);
    *answer.mutable_balance() = visit.BalancesAs<geniusPoints::UserBalance>();
    return answer;
}

}  // namespace

void AddTierCalls(Routes& routes) {
    routes.Add(rpc::kGetTiers, GetTiers);
    routes.Add(rpc::kGetUserTier, GetUserTier);
    routes.Add(rpc::kChargeTrophy, ChargeTrophy);
}

}  // namespace backend
