#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <protocol/auth.pb.h>
#include <protocol/balance.pb.h>
#include <protocol/crossword.pb.h>
#include <protocol/daily_reward.pb.h>
#include <protocol/genius_points.pb.h>
#include <protocol/scratch_card.pb.h>

#include "core/Currency.h"
#include "core/gateway/Endpoints.h"
#include "core/gateway/Reply.h"
#include "engine/base/Event.h"
#include "engine/base/Task.h"
#include "engine/storage/Device.h"
#include "platform/Attribution.h"

namespace core {

class BackendLink;
struct PurchaseData;

// The gateway: the only object that talks to the backend. No call has a deadline or is repeated.
//
// Callbacks run on the main thread, may be absent, and are dropped once the caller's lifetime has ended; the request is
// sent regardless. Any failure calls onFailure, a throwing success callback included, and is logged as an unhandled
// error unless the operation is marked quiet; an onFailure that takes a Failure learns whether the backend refused the
// call, which is what a payment needs to know. Before a login, everything else fails at once and sends nothing.
class Client : public engine::Living {
public:
    template <class Answer>
    using Callback = std::function<void(const Answer&)>;
    using Action = engine::Action;
    using LifetimeRef = engine::LifetimeRef;

    Client(const Endpoints& endpoints, const engine::Device& device, platform::Attribution& attribution);
    ~Client();

    // Builds the channels. It is meant for a worker thread, and no operation may start until it is done.
    void InitServices();

    // The account's stay since it last came in: it ends when a login brings in another account's profile, and with it
    // every wait of a screen for an answer of the account before.
    LifetimeRef AccountLife() const { return _account; }
    // The account that is in now, to tell later whether it is in again.
    AccountRef CurrentAccount() const { return AccountRef(_accountIn); }

    // A call that can move a balance has failed, or was answered to nobody: the backend may have booked what the
    // screen does not show.
    const engine::Event<>& OnBalancesInDoubt() const { return _onBalancesInDoubt; }

    // The calls of this run that can move hearts: those sent, and those of them that have not ended.
    struct HeartMoves {
        int sent = 0;
        int out = 0;
    };
    HeartMoves HeartMovesSoFar() const { return *_heartMoves; }
    // A reading of the balances has failed: the screen may lag the books until the next one.
    const engine::Event<>& OnBalancesUnread() const { return _onBalancesUnread; }

    // Login and the tutorial step.

    // As a guest, by the device id. Quiet.
    void TryLogin(LifetimeRef life, Callback<auth::Profile> success, OnFailure onFailure = {});
    // By the social login's token. Quiet.
    void TryLoginFB(LifetimeRef life, const std::string& fbToken, Callback<auth::Profile> success,
                    OnFailure onFailure = {});
    // Joins the guest and the social account, keeping the social account's progress.
    void MergeToFB(LifetimeRef life, const std::string& fbToken, Callback<auth::Profile> success,
                   OnFailure onFailure = {});
    // The same, keeping the guest's.
    void MergeToGuest(LifetimeRef life, const std::string& fbToken, Callback<auth::Profile> success,
                      OnFailure onFailure = {});
    void SetTutorialValueAsync(Hearer life, int value, Callback<auth::TutorialEntity> onSuccess,
                               OnFailure onFailure = {});
    void GetTutorialValueAsync(Hearer life, std::function<void(int step)> onSuccess, OnFailure onFailure = {});

    // Words, levels and tiers.

    // Offers a bonus word. One that is blank or shorter than three letters is not sent, and nothing is called.
    void CheckWord(Hearer life, const std::string& word, int level, Callback<geniusPoints::ResponseCheck> callback,
                   OnFailure onFailure = {});
    void CheckMainWord(Hearer life, const std::string& word, int level, bool isLast,
                       Callback<geniusPoints::ResponseCheckMain> callback, OnFailure onFailure = {});
    void CheckDailyChallengeMainWord(Hearer life, const std::string& word, int level, bool isLast, Action callback,
                                     OnFailure onFailure = {});
    void GetDailyChallengeMainWords(Hearer life, int level, Callback<geniusPoints::ResponseGet> callback,
                                    OnFailure onFailure = {});
    // Quiet.
    void GetMainWords(Hearer life, int level, Callback<geniusPoints::ResponseGet> callback, OnFailure onFailure = {});
    // The bonus words of every level.
    void GetDictionary(Hearer life, Callback<geniusPoints::ResponseGet> callback, OnFailure onFailure = {});
    void GetDictionaryByLevel(Hearer life, int level, Callback<geniusPoints::ResponseGet> callback,
                              OnFailure onFailure = {});
    // Quiet.
    void GetAdditionalLetter(Hearer life, int level, const std::string& letters,
                             Callback<geniusPoints::ResponseLetters> callback, OnFailure onFailure = {});
    void ChargeTorphy(Hearer life, Callback<geniusPoints::ChargeTrophyResult> callback, OnFailure onFailure = {});
    // In the order of their ids. Remembered for the run.
    engine::Task<geniusPoints::TiersResponse> GetTiersSettings();
    void GetUserTiers(Hearer life, Callback<geniusPoints::UserTier> callback, OnFailure onFailure = {});
    // Quiet.
    void StartLevel(Hearer life, int level, Callback<crossword::ResponseStartLevelDto> callback,
                    OnFailure onFailure = {});
    void IncrementLevelCounter(Hearer life, Action callback, OnFailure onFailure = {});

    // Balances, cash-outs and purchases.

    // The amount's sign is not sent: the reason gives the direction.
    void UpdateBalance(Hearer life, TypeCurrency currency, TypeBalance typeBalance, int amount,
                       Callback<balance::ResponseUserBalanceDto> callback, OnFailure onFailure = {});
    // The payment method and the e-mail address travel only with CURRENCY_CONVERT.
    void UpdateBalance(Hearer life, TypeCurrency currency, TypeBalance typeBalance, int amount,
                       TypeCurrency curencyConversable, int paymentMethod, const std::string& email,
                       Callback<balance::ResponseUserBalanceDto> callback, OnFailure onFailure = {});
    void GetBalance(Hearer life, Callback<balance::ResponseUserBalanceDto> callback, OnFailure onFailure = {});
    // As it stood at the last login. Sends nothing.
    int GetBalanceFromType(TypeCurrency type) const;
    void CheckPiggyBank(Hearer life, Callback<balance::ResponseCheckPiggyBank> callback, OnFailure onFailure = {});
    void SmashPiggyBank(Hearer life, Callback<balance::ResponseUserBalanceDto> callback, OnFailure onFailure = {});
    void GetGenerateHeartRemainingTime(Hearer life, Callback<balance::ResponseGenerateHeartsRemainingTimeDto> callback,
                                       OnFailure onFailure = {});
    void GetCurrencyRate(Hearer life, TypeCurrency typeCurrency, Callback<balance::ResponseCurrencyRatesDto> callback,
                         OnFailure onFailure = {});
    engine::Task<balance::ResponseCurrencyRatesDto> GetCurrencyRateAsync(TypeCurrency typeCurrency);
    void CreateCashOutTicket(Hearer life, TypeCurrency currency, int amount, int method, const std::string& email,
                             Callback<balance::TicketDto> callback, OnFailure onFailure = {});
    engine::Task<balance::ResponseTicketDto> GetRealMoneyTickets();
    // A purchase without a token fails at once. A token that the backend holds for another purchase, mostly another
    // account's whose answer was lost, is refused as existing: it was booked before, and onBookedBefore hears of it.
    void VerifyInApp(Hearer life, const PurchaseData& purchase, Callback<balance::InAppDto> callback,
                     Action onBookedBefore, OnFailure onFailure = {});
    // Remembered for the run.
    engine::Task<balance::ResponseSettingsGetDto> GetSettings();

    // Scratch cards, advertising and daily rewards.

    // The task ends after the callback has run, or fails with the call.
    engine::Task<> GetDailyScratchCard(Hearer life, Callback<scratchCard::ResponseScratchCardDto> callback,
                                       OnFailure onFailure = {});
    void GetDailyScratchCardCount(Hearer life, Callback<scratchCard::ResponseCountDto> callback,
                                  OnFailure onFailure = {});
    // The level gift. Quiet in the form that takes onFailure.
    void GetScratchCard(Hearer life, Callback<scratchCard::ResponseScratchCardDto> success);
    void GetScratchCard(Hearer life, Callback<scratchCard::ResponseScratchCardDto> success, OnFailure onFailure);
    void ScratchConfirm(Hearer life, Callback<scratchCard::ResponseUserBalanceDto> callback, OnFailure onFailure = {});
    void ScratchIncrementAdCounter();
    void ScratchIncrementRewardAdCounter();
    void GetAdShowSettings(Hearer life, Callback<scratchCard::ResponseGetAdDto> callback, OnFailure onFailure = {});
    // Collects today's reward.
    void GetDailyReward(Hearer life, Callback<dailyReward::ResponseDailyRewardDto> callback, OnFailure onFailure = {});
    void GetDailyRewardProgress(Hearer life, Callback<dailyReward::DailyRewardProgressDto> callback,
                                OnFailure onFailure = {});
    // Remembered for the run: once it is known, the callback runs before this returns.
    void GetDailyRewardInfo(Hearer life, Callback<dailyReward::ResponseRewards> callback, OnFailure onFailure = {});

    // The last answers of the three operations above. The claim and the progress are those of the account that is in,
    // kept for each account through the run, whichever login asked for them.
    const std::optional<dailyReward::ResponseDailyRewardDto>& DailyRewardsData() const {
        return DailyOfTheAccount().claim;
    }
    const std::optional<dailyReward::DailyRewardProgressDto>& DailyRewardsProgres() const {
        return DailyOfTheAccount().progress;
    }
    const std::optional<dailyReward::ResponseRewards>& DailyRewardsInfo() const { return _dailyRewardsInfo; }
    // A claim answered after the stored progress was asked for is the newer word on what is collected.
    bool IsDailyClaimNewer() const {
        const DailyAnswers& daily = DailyOfTheAccount();
        return daily.claim && daily.claimsAnswered > daily.claimsAnsweredBeforeProgress;
    }

private:
    // Counted from the sending to the end, so that a reading of the hearts knows what else was on its way beside it.
    template <class Answer>
    engine::Task<Answer> MovingHearts(engine::Task<Answer> call) {
        const std::shared_ptr<HeartMoves> moves = _heartMoves;
        ++moves->sent;
        ++moves->out;
        try {
            Answer answer = co_await call;
            --moves->out;
            co_return answer;
        } catch (...) {
            --moves->out;
            throw;
        }
    }
    Action BalancesInDoubt() {
        return [this] { _onBalancesInDoubt.Raise(); };
    }
    // Hears how the call ends on the gateway's own lifetime and tells the caller, if it is still there; a failure is
    // then followed by what the gateway itself makes of it.
    template <class Answer>
    Reply<Callback<Answer>> Forwarding(Hearer life, Callback<Answer> callback, OnFailure onFailure,
                                       Action afterFailure) {
        const Reply caller = ReplyTo(life, std::move(callback), std::move(onFailure));
        return {Life(), [caller](const Answer& answer) { caller.Succeed(answer); },
                [caller, afterFailure = std::move(afterFailure)](Failure failure) {
                    caller.Fail(failure);
                    afterFailure();
                }};
    }
    // A screen's answer is bound to the account that is in as its call goes, not to its login.
    template <class OnAnswer>
    Reply<OnAnswer> ReplyTo(const Hearer& hearer, OnAnswer onAnswer, OnFailure onFailure) const {
        Reply<OnAnswer> reply{hearer.Life(), std::move(onAnswer), std::move(onFailure)};
        if (!hearer.OutlivesAccount()) {
            reply.account = CurrentAccount();
        }
        return reply;
    }
    void LogIn(auth::AuthLogin request, const Reply<Callback<auth::Profile>>& reply, FailurePattern pattern);
    // A login into another account than the one in ends the account's lifetime before anybody takes its profile.
    void TakeAccount(const auth::Profile& profile);

    template <class Answer>
    engine::Task<Answer> Remember(std::optional<Answer>* memory, engine::Task<Answer> call) {
        *memory = co_await call;
        co_return **memory;
    }
    engine::Task<dailyReward::ResponseDailyRewardDto> RememberClaim(
        engine::Task<dailyReward::ResponseDailyRewardDto> call);
    engine::Task<dailyReward::DailyRewardProgressDto> RememberProgress(
        engine::Task<dailyReward::DailyRewardProgressDto> call);
    // An account's last daily claim and progress.
    struct DailyAnswers {
        std::optional<dailyReward::ResponseDailyRewardDto> claim;
        std::optional<dailyReward::DailyRewardProgressDto> progress;
        int claimsAnswered = 0;
        // Of the stored progress, as its call went.
        int claimsAnsweredBeforeProgress = 0;
    };
    const DailyAnswers& DailyOfTheAccount() const;

    // Each package's "host:port".
    const std::string _server_auth;
    const std::string _server_balance;
    const std::string _server_scratch_card;
    const std::string _server_gp;
    const std::string _server_schedule;
    const std::string _server_daily_reward;
    const std::string _server_crossword;
    const bool _isLoopback;
    // The operating system's code in a login request: 1 once the channels are built.
    int os = 0;

    const engine::Device& _device;
    platform::Attribution& _attribution;
    const std::unique_ptr<BackendLink> _link;
    engine::Event<> _onBalancesInDoubt;
    engine::Event<> _onBalancesUnread;
    const std::shared_ptr<HeartMoves> _heartMoves = std::make_shared<HeartMoves>();

    std::optional<geniusPoints::TiersResponse> _tiersResponse;
    std::optional<balance::ResponseSettingsGetDto> _balanceSettings;
    std::optional<dailyReward::ResponseRewards> _dailyRewardsInfo;
    std::map<std::optional<int>, DailyAnswers> _daily;
    engine::Lifetime _account;
    const std::shared_ptr<std::optional<int>> _accountIn = std::make_shared<std::optional<int>>();
    // The logins answered in this run.
};

}  // namespace core
