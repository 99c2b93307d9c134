/*
 * Tells the game at which levels to show interstitials and counts the ads that a player reports as
 * seen. The counts are kept in the books, from where the login profile reads them.
 */
#include "backend/calls/Routes.h"
#include "protocol/scratch_card.pb.h"

namespace backend {
namespace {

scratchCard::ResponseGetAdDto GetAdRules(Visit& visit, const scratchCard::AdGetDto&) {
    const Rules& rules = visit.rules;
    scratchCard::ResponseGetAdDto answer;
    // With a first level of 5, a step of 3 and 12 levels, the rules name levels 5, 8 and 11. The
    // step must be positive for the loop to end.
    for (int level = rules.firstInterstitialLevel; level <= rules.LevelCount(); level += rules.interstitialEvery) {
        scratchCard::AdDto& rule = *answer.add_ads();
        rule.set_id(answer.ads_size());
        rule.set_advlevel(level);
        rule.set_count(1);
    }
    return answer;
}

scratchCard::DefaultResponse CountAd(Visit& visit, const scratchCard::IncrementAdCounter& request) {
    using Report = scratchCard::IncrementAdCounter;
    // Zero is what an unset id reads as, and stands for the caller.
    if (request.userid() != 0) {
        visit.RequireOwn(request.userid());
    }
    Require(Report::AdType_IsValid(request.adtype()), Status::InvalidArgument, "There is no such type of ad.");
    Require(request.count() >= 0, Status::InvalidArgument, "A count cannot be negative.");
    int& seen = request.adtype() == Report::REWARDED ? visit.books.rewardedVideosSeen : visit.books.interstitialsSeen;
    seen = CheckedSum(seen, 1);
    return {};
}

}  // namespace

void AddAdCalls(Routes& routes) {
    routes.Add(rpc::kGetAdRules, GetAdRules);
    routes.Add(rpc::kCountAd, CountAd);
}

}  // namespace backend
