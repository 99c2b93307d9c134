#include "core/player/PlayerController.h"

#include <utility>

#include "core/Money.h"
#include "engine/base/Log.h"

namespace core {
namespace {

// Until the backend has told its own limit.
constexpr int kMaxHearts = 10;

// A credit of less than nothing can only come from an answer that makes no sense, and would be booked as its opposite.
bool IsNegative(int credit) {
    if (credit < 0) {
        engine::Log::Warning("[PlayerController] A credit of {} is refused", credit);
    }
    return credit < 0;
}

}  // namespace

PlayerController::PlayerController(Client& client, platform::Push& push, engine::Preferences& preferences)
    : _model(client, push, /*level=*/1, /*coins=*/0, /*bucks=*/0, /*hearts=*/0, kMaxHearts),
      _statsModel(preferences),
      _client(client),
      _push(push),
      _isFirstLoadGame(_statsModel.Load()) {
    _client.OnBalancesInDoubt().Subscribe(Life(), [this] { ReadBalancesAgain(); });
    _client.OnBalancesUnread().Subscribe(Life(), [this] { _unread = true; });
}

void PlayerController::ReadBalancesIfUnread() {
    if (_unread) {
        ReadBalancesAgain();
    }
}

// A reading made for another account, which may never be answered, holds back none of this one's, and its answer is
// not this account's.
void PlayerController::ReadBalancesAgain() {
    const int account = GetUserId();
    if (_readingFor == account) {
        _readAgain = true;
        return;
    }
    _readingFor = account;
    _readAgain = false;
    const int reading = ++_readings;
    const auto done = [this, reading] {
        if (reading != _readings) {
            return;
        }
        _readingFor.reset();
        if (std::exchange(_readAgain, false)) {
            ReadBalancesAgain();
        }
    };
    _client.GetBalance(
        AcrossLogins(Life()),
        [this, done, reading, taken = _balancesTaken](const balance::ResponseUserBalanceDto& balances) {
            if (reading != _readings) {
                return;
            }
            _unread = false;
            if (_balancesTaken == taken) {
                SetBalances(balances);
            } else {
                _readAgain = true;
            }
            done();
        },
        done);
}

int PlayerController::GetCurrentLevel() const {
    return SaturatingAdd(GetMapLevel(), 1);
}

void PlayerController::SetMapLevel(int mapLevel) {
    _model.SetMapLevel(mapLevel);
    _model.SetMaxGameLevel(mapLevel);
}

void PlayerController::ChangeCoins(int value, TypeBalance type) {
    if (IsNegative(value)) {
        return;
    }
    _model.ChangeCoins(value);
    Book(TypeCurrency::COIN_CURRENCY, type, value);
}

void PlayerController::ChangeGP(int value, TypeBalance type) {
    if (IsNegative(value)) {
        return;
    }
    _model.ChangeGP(value);
    Book(TypeCurrency::GP_CURRENCY, type, value);
}

void PlayerController::ChangeHearts(int value, TypeBalance type) {
    if (IsNegative(value)) {
        return;
    }
    _model.ChangeHearts(value);
    Book(TypeCurrency::HEART_CURRENCY, type, value);
}

void PlayerController::UpdateCountBoosterLightBulb(engine::LifetimeRef life, int value, engine::Action callback,
                                                   OnFailure onFailure) {
    Book(TypeCurrency::BOOSTER_LIGHT_BULB, TypeBalance::REDUCE, value, {life, callback, onFailure});
}

void PlayerController::UpdateCountBoosterTarget(engine::LifetimeRef life, int value, engine::Action callback,
                                                OnFailure onFailure) {
    Book(TypeCurrency::BOOSTER_TARGET, TypeBalance::REDUCE, value, {life, callback, onFailure});
}

void PlayerController::UpdateCountBoosterWand(engine::LifetimeRef life, int value, engine::Action callback,
                                              OnFailure onFailure) {
    Book(TypeCurrency::BOOSTER_WAND, TypeBalance::REDUCE, value, {life, callback, onFailure});
}

// The balances follow the answer even if the screen that asked is gone. While other bookings are on their way, or
// when another answer has been taken since this call went, the answers may have come out of order, and the books are
// read instead.
void PlayerController::Book(TypeCurrency currency, TypeBalance type, int value, const Reply<engine::Action>& reply) {
    ++_bookingsUnanswered;
    const auto onBooked = [this, reply, taken = _balancesTaken](const balance::ResponseUserBalanceDto& balances) {
        --_bookingsUnanswered;
        if (_balancesTaken == taken && _bookingsUnanswered == 0) {
            SetBalances(balances);
        } else {
            ReadBalancesAgain();
        }
        reply.Succeed(balances);
    };
    const auto onFailure = [this, reply](Failure failure) {
        --_bookingsUnanswered;
        reply.Fail(failure);
    };
    _client.UpdateBalance(AcrossLogins(Life()), currency, type, value, onBooked, onFailure);
}

void PlayerController::SetProfileData(const auth::Profile& profile) {
    ImportProgress(profile);
    _model.SetMaxGameLevel(profile.crosswordlevel());
    _model.InitRealMoney(profile.balancereal());
    _model.ChangeIsAdDisabled(profile.isaddisabled());
    _model.SetPendingCoins(profile.balancepiggybank());
    ImportAccount(profile);
}

void PlayerController::UpdateAfterMergeBalance(const auth::Profile& profile) {
    ImportProgress(profile);
    _model.SetRealMoney(profile.balancereal());
    _model.SetPendingCoins(profile.balancepiggybank());
    _model.SetTotalAdsSeen(profile.totaladscount());
    _model.SetTotalInterstitialAdsSeen(profile.interstitialsadcount());
    _model.SetTotalRewardedAdsSeen(profile.rewardedadcount());
    ImportAccount(profile);
}

void PlayerController::ImportProgress(const auth::Profile& profile) {
    _model.SetCoins(profile.balancecoin());
    _model.SetGP(profile.balancegp());
    _model.SetHearts(profile.balanceheart());
    _model.SetLevel(profile.crosswordlevel());
    _model.SetMapLevel(profile.crosswordlevel());
}

// A profile is an answer like any other: what was asked before it, perhaps for another account, is not shown over it.
void PlayerController::ImportAccount(const auth::Profile& profile) {
    ++_balancesTaken;
    SetBoosters(profile);
    _model.SetMaxAmountPiggyBank(profile.maxamountpiggybank());
    _model.SetUserId(profile.id());
    _onAccount.Raise();
}

void PlayerController::ChangeTotalInterstitialAdsSeenCount(int value) {
    _model.ChangeTotalInterstitialAdsSeen(value);
    _model.ChangeTotalAdsSeen(value);
    ReportAds("TotalInterstitialAdSeen", "TotalInterstitialsSeenCount", "TotalInterstitialsSeen",
              _model.TotalInterstitialAdsSeen().Value());
    ReportAllAds();
}

void PlayerController::ChangeTotalRewardedAdsSeenCount(int value) {
    _model.ChangeTotalRewardedAdsSeen(value);
    _model.ChangeTotalAdsSeen(value);
    ReportAds("TotalRewardedAdsSeen", "TotalRewardedAdsSeen", "TotalRewardedSeen",
              _model.TotalRewardedAdsSeen().Value());
    ReportAllAds();
}

void PlayerController::ReportAllAds() {
    ReportAds("TotalAdsSeen", "TotalAdsSeenCount", "TotalAdsSeen", _model.TotalAdsSeen().Value());
}

void PlayerController::ReportAds(const std::string& event, const std::string& attribute, const std::string& tag,
                                 int count) {
    _push.PostEvent(event, {{attribute, count}});
    _push.SetIntTag(tag, count);
}

}  // namespace core
