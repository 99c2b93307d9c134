#pragma once

#include <optional>

#include "core/Currency.h"
#include "core/gateway/Client.h"
#include "core/player/PlayerModel.h"
#include "core/player/PlayerStatsModel.h"

namespace core {

// The only writer of the player's state. The backend keeps the balances, and this mirrors them.
class PlayerController : public engine::Living {
public:
    PlayerController(Client& client, platform::Push& push, engine::Preferences& preferences);

    const IReadOnlyPlayerModel& GetPlayerModel() const { return _model; }

    int GetCoinsValue() const { return _model.Coins().Value(); }
    int GetGPValue() const { return _model.GP().Value(); }
    int GetHeartValue() const { return _model.Hearts().Value(); }
    // In cents.
    int GetRealMoneyValue() const { return _model.GetRealMoney(); }
    int GetPendingCoins() const { return _model.PendingCoins().Value(); }
    int GetLimitPendingCoins() const { return _model.MaxAmountPiggyBank(); }
    int GetBalanceBoosterLightBulb() const { return _model.BalanceBoosterLightBulb().Value(); }
    int GetBalanceBoosterTarget() const { return _model.BalanceBoosterTarget().Value(); }
    int GetBalanceBoosterWand() const { return _model.BalanceBoosterWand().Value(); }
    int GetMaxCountHearts() const { return _model.MaxHearts().Value(); }
    int GetLevel() const { return _model.Level().Value(); }
    int GetMapLevel() const { return _model.MapLevel().Value(); }
    int GetMaxGameLevel() const { return _model.GetMaxGameLevel(); }
    // The one after the map level.
    int GetCurrentLevel() const;
    bool GetIsAdDisable() const { return _model.IsAdDisabled().Value(); }
    int GetUserId() const { return _model.UserId(); }
    // Ends when another account's profile is taken.
    engine::LifetimeRef AccountLife() const { return _client.AccountLife(); }
    // Is in again whenever this account comes back.
    AccountRef CurrentAccount() const { return _client.CurrentAccount(); }

    // These send nothing: they copy in what the backend has answered.
    void SetCoinsValue(int value) { _model.SetCoins(value); }
    void SetGPValue(int value) { _model.SetGP(value); }
    void SetHeartValue(int value) { _model.SetHearts(value); }
    void SetPendingCoinsValue(int value) { _model.SetPendingCoins(value); }
    void SetMaxHeartValue(int value) { _model.SetMaxHeartValue(value); }
    void SetRealMoneyValue(int value) { _model.SetRealMoney(value); }
    void SetBoosterLightBulb(int count) { _model.SetBalanceBoosterLightBulb(count); }
    void SetBoosterTarget(int count) { _model.SetBalanceBoosterTarget(count); }
    void SetBoosterWand(int count) { _model.SetBalanceBoosterWand(count); }
    void DisableAds() { _model.ChangeIsAdDisabled(true); }

    // Reads every balance from the backend, one reading at a time, and shows them unless another answer has been
    // taken meanwhile, which has them read again.
    void ReadBalances() { ReadBalancesAgain(); }

    // Answers taken so far: readings, bookings, a login's profile, and prizes that the backend booked on its own.
    int BalancesTaken() const { return _balancesTaken; }
    // The backend has booked a prize of its own with an answer that carries no balances. It counts as an answer taken,
    // for an answer to a call that went before it may hold the prize or not.
    void TakeBooking() { ++_balancesTaken; }

    // All of them at once, from the balances message of any schema package.
    template <class Balances>
    void SetBalances(const Balances& balances) {
        ++_balancesTaken;
        SetCoinsValue(balances.balancecoin());
        SetGPValue(balances.balancegp());
        SetHeartValue(balances.balanceheart());
        SetRealMoneyValue(balances.balancereal());
        SetPendingCoinsValue(balances.balancepiggybank());
        SetBoosters(balances);
    }

    void SetLevel(int level) { _model.SetLevel(level); }
    void NextLevel() { _model.NextLevel(); }
    // Raises the highest level of the run with it.
    void SetMapLevel(int mapLevel);
    void SetMaxGameLevel(int level) { _model.SetMaxGameLevel(level); }
    // Only for a change of account: within one, the highest level never goes down.
    void ForgetMaxGameLevel() { _model.ForgetMaxGameLevel(); }

    // For prizes that the backend has booked already.
    void ChangeBoosterLightBulb(int count) { _model.ChangeBoosterLightBulb(count); }
    void ChangeBoosterTarget(int count) { _model.ChangeBoosterTarget(count); }
    void ChangeBoosterWand(int count) { _model.ChangeBoosterWand(count); }

    // A credit shows at once and is then booked; the answer overwrites every balance. If booking fails, the amount
    // stays until the next overwrite.
    void ChangeCoins(int value, TypeBalance type);
    void ChangeGP(int value, TypeBalance type);
    void ChangeHearts(int value, TypeBalance type);

    // Spending changes nothing until the answer has overwritten the balances. Then the callback runs.
    void UpdateCountBoosterLightBulb(engine::LifetimeRef life, int value, engine::Action callback,
                                     OnFailure onFailure = {});
    void UpdateCountBoosterTarget(engine::LifetimeRef life, int value, engine::Action callback,
                                  OnFailure onFailure = {});
    void UpdateCountBoosterWand(engine::LifetimeRef life, int value, engine::Action callback, OnFailure onFailure = {});

    // After a login. The ad counters stay those of this run, and the cash is not reported.
    void SetProfileData(const auth::Profile& profile);
    // After a login from the world map. The no-ads flag and the highest level stay as they are.
    void UpdateAfterMergeBalance(const auth::Profile& profile);

    // These count ads, and report the counts to the push campaigns.
    void ChangeTotalInterstitialAdsSeenCount(int value);
    void ChangeTotalRewardedAdsSeenCount(int value);

    // Raised after a login has brought in an account's balances.
    const engine::Event<>& OnAccount() const { return _onAccount; }

    // True if this run found no stored settings.
    bool IsFirstLoadGame() const { return _isFirstLoadGame; }
    PlayerSettingsData& GetSettings() { return _statsModel.SettingsData(); }
    void SaveSettingsData(PlayerSettingsData data) { _statsModel.Save(data); }

    // Reads the balances if the last reading failed. For a new scene, which is as far as the screen may lag the books.
    void ReadBalancesIfUnread();

private:
    template <class Balances>
    void SetBoosters(const Balances& balances) {
        SetBoosterTarget(balances.balanceboostertarget());
        SetBoosterWand(balances.balanceboosterwand());
        SetBoosterLightBulb(balances.balanceboosterlightbulb());
    }

    void Book(TypeCurrency currency, TypeBalance type, int value, const Reply<engine::Action>& reply = {});
    void ImportProgress(const auth::Profile& profile);
    void ImportAccount(const auth::Profile& profile);
    void ReportAds(const std::string& event, const std::string& attribute, const std::string& tag, int count);
    void ReportAllAds();
    // One reading at a time; a doubt that arises meanwhile has it read again after.
    void ReadBalancesAgain();

    PlayerModel _model;
    PlayerStatsModel _statsModel;
    Client& _client;
    platform::Push& _push;
    const bool _isFirstLoadGame;
    engine::Event<> _onAccount;
    // The account of the reading under way, and the number of the last reading begun.
    std::optional<int> _readingFor;
    int _readings = 0;
    bool _readAgain = false;
    bool _unread = false;
    // Each answer carries every balance as the backend held it when it answered, and answers may come out of order:
    // one is shown only if no other, a login's profile included, was taken since its call went.
    int _balancesTaken = 0;
    int _bookingsUnanswered = 0;
};

}  // namespace core
