/*
 * Sends the calls for scratch cards, ad counters and the daily reward, and hands their answers to
 * whoever asked. A call made with Ask may be wrapped to note its answer on the client, then goes
 * to Deliver, which awaits it and runs one of the two callbacks. Where BalancesInDoubt is passed
 * along, an unheard, late or failed answer puts the shown balances in doubt. The daily reward's
 * answers are kept per account in _daily, where a count of answered claims tells how fresh a
 * progress is.
 */
#include "core/gateway/BackendLink.h"
#include "core/gateway/Client.h"

namespace core {
namespace {

using Cards = Rpcs<scratchCard::ScratchCardService>;
using AdRules = Rpcs<scratchCard::AdService>;
using DailyRewards = Rpcs<dailyReward::DailyRewardService>;

// The task from Ask is not handed to Deliver, so no callback learns how the count went.
void CountAd(BackendLink& link, scratchCard::IncrementAdCounter::AdType type) {
    scratchCard::IncrementAdCounter request;
    request.set_adtype(type);
    link.Ask(&Cards::incrementAdCounter, request);
}

}  // namespace

engine::Task<> Client::GetDailyScratchCard(Hearer life, Callback<scratchCard::ResponseScratchCardDto> callback,
                                           OnFailure onFailure) {
    // The task is returned, so a caller can await the end. A failure is rethrown to it after
    // onFailure has run.
    return Deliver(Life(), MovingHearts(_link->Ask(&Cards::getDailyScratchCard)), ReplyTo(life, callback, onFailure),
                   BalancesInDoubt());
}

void Client::GetDailyScratchCardCount(Hearer life, Callback<scratchCard::ResponseCountDto> callback,
                                      OnFailure onFailure) {
    // Reading the count moves no balance, so this takes the Deliver overload without a doubt
    // action.
    Deliver(Life(), _link->Ask(&Cards::getDailyScratchCardCount), ReplyTo(life, callback, onFailure));
}

void Client::GetScratchCard(Hearer life, Callback<scratchCard::ResponseScratchCardDto> success) {
    // The empty OnFailure is skipped by Reply::Fail. A failure still runs BalancesInDoubt and then
    // fails the task.
    Deliver(Life(), MovingHearts(_link->Ask(&Cards::get)), ReplyTo(life, success, OnFailure()), BalancesInDoubt());
}

void Client::GetScratchCard(Hearer life, Callback<scratchCard::ResponseScratchCardDto> success, OnFailure onFailure) {
    // With CatchAll a failure ends once onFailure and the doubt action have run, whereas the
    // overload above lets it fail the task.
    Deliver(Life(), MovingHearts(_link->Ask(&Cards::get)), ReplyTo(life, success, onFailure), BalancesInDoubt(),
            FailurePattern::CatchAll);
}

void Client::ScratchConfirm(Hearer life, Callback<scratchCard::ResponseUserBalanceDto> callback, OnFailure onFailure) {
    Deliver(Life(), MovingHearts(_link->Ask(&Cards::confirm)), ReplyTo(life, callback, onFailure), BalancesInDoubt());
}

void Client::ScratchIncrementAdCounter() {
    CountAd(*_link, scratchCard::IncrementAdCounter::INTERSTITIAL);
}

void Client::ScratchIncrementRewardAdCounter() {
    CountAd(*_link, scratchCard::IncrementAdCounter::REWARDED);
}

void Client::GetAdShowSettings(Hearer life, Callback<scratchCard::ResponseGetAdDto> callback, OnFailure onFailure) {
    Deliver(Life(), _link->Ask(&AdRules::get), ReplyTo(life, callback, onFailure));
}

void Client::GetDailyReward(Hearer life, Callback<dailyReward::ResponseDailyRewardDto> callback, OnFailure onFailure) {
    // A claim that is answered to nobody is remembered, and the next showing counts its prize; only a failed one leaves
    // the balances in doubt.
    Deliver(Life(), MovingHearts(RememberClaim(_link->Ask(&DailyRewards::get))),
            Forwarding(life, std::move(callback), std::move(onFailure), BalancesInDoubt()));
}

void Client::GetDailyRewardProgress(Hearer life, Callback<dailyReward::DailyRewardProgressDto> callback,
                                    OnFailure onFailure) {
    // The progress is stored inside the awaited task, before Deliver asks whether the hearer is
    // still there, so it is kept even if the screen has gone.
    Deliver(Life(), RememberProgress(_link->Ask(&DailyRewards::getProgress)), ReplyTo(life, callback, onFailure));
}

// What is kept belongs to the account that the call was sent for, whoever is in when it is answered.
engine::Task<dailyReward::ResponseDailyRewardDto> Client::RememberClaim(
    engine::Task<dailyReward::ResponseDailyRewardDto> call) {
    // Copied before the wait, because *_accountIn may have changed by the time the answer comes.
    // If account 7 asks and account 9 is in at the answer, the claim still goes to _daily[7].
    const std::optional<int> account = *_accountIn;
    dailyReward::ResponseDailyRewardDto claim = co_await call;
    // Reached only when the call succeeds: a failed claim throws at the co_await and is neither
    // stored nor counted.
    DailyAnswers& daily = _daily[account];
    daily.claim = claim;
    ++daily.claimsAnswered;
    co_return claim;
}

// A progress that was asked for before a claim was answered may be older than the claim, whenever it arrives.
engine::Task<dailyReward::DailyRewardProgressDto> Client::RememberProgress(
    engine::Task<dailyReward::DailyRewardProgressDto> call) {
    const std::optional<int> account = *_accountIn;
    // Must be read before the wait. If the count is 2 here and a claim is answered meanwhile, the
    // account stands at 3 while this progress is stored with 2, which marks it as possibly older
    // than that claim.
    const int claimsBefore = _daily[account].claimsAnswered;
    dailyReward::DailyRewardProgressDto progress = co_await call;
    DailyAnswers& daily = _daily[account];
    daily.progress = progress;
    daily.claimsAnsweredBeforeProgress = claimsBefore;
    co_return progress;
}

const Client::DailyAnswers& Client::DailyOfTheAccount() const {
    // Static, so that the returned reference stays valid for an account without an entry. Looking
    // up with find instead of [] keeps the method const and adds no entry.
    static const DailyAnswers kNone;
    const auto found = _daily.find(*_accountIn);
    return found == _daily.end() ? kNone : found->second;
}

void Client::GetDailyRewardInfo(Hearer life, Callback<dailyReward::ResponseRewards> callback, OnFailure onFailure) {
    // Once _dailyRewardsInfo is filled, a finished task with its value takes the place of the
    // call. Both branches give a task, so Deliver applies the same hearer checks to a kept table
    // as to a fresh one.
    const auto table = _dailyRewardsInfo ? engine::CompletedTask<dailyReward::ResponseRewards>(*_dailyRewardsInfo)
                                         : Remember(&_dailyRewardsInfo, _link->Ask(&DailyRewards::rewards));
    Deliver(Life(), table, ReplyTo(life, callback, onFailure));
}

}  // namespace core
