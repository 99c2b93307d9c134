/*
 * Holds the player's balances, levels, hearts, boosters and ad counters in memory and hands them
 * out through a read-only interface. Readers get references to the live numbers, while writers
 * either replace a value or add a signed amount to it. Additions share one saturating helper. Real
 * money has two ways in, and the choice between them decides whether the push campaigns hear of
 * the value.
 */
#pragma once

#include "core/player/IReadOnlyPlayerModel.h"
#include "engine/base/Task.h"
#include "platform/Push.h"

namespace core {

class Client;

// The player's state for this run. None of it is stored on the device, and only PlayerController writes it.
class PlayerModel final : public IReadOnlyPlayerModel, public engine::Living {
public:
    // The five ints stand side by side, so the compiler accepts them in a wrong order. With 3,
    // 100, 20, 5, 5 the player starts at level 3 with 100 coins, 20 in _gp and 5 of 5 hearts.
    PlayerModel(Client& client, platform::Push& push, int level, int coins, int bucks, int hearts, int maxCountHearts);

    // The getters that return a reference give the member itself, not a copy: a reader sees later
    // changes through it and must not keep it longer than the model lives.
    const Number& Coins() const override { return _coins; }
    const Number& GP() const override { return _gp; }
    const Number& Level() const override { return _level; }
    const Number& MapLevel() const override { return _mapLevel; }
    const Number& Hearts() const override { return _hearts; }
    const Number& RealMoney() const override { return _realMoney; }
    const Number& BalanceBoosterLightBulb() const override { return _balanceBoosterLightBulb; }
    const Number& BalanceBoosterWand() const override { return _balanceBoosterWand; }
    const Number& BalanceBoosterTarget() const override { return _balanceBoosterTarget; }
    const Number& PendingCoins() const override { return _pendingCoins; }
    const engine::Observable<bool>& IsAdDisabled() const override { return _isAdDisabled; }
    const Number& TotalAdsSeen() const override { return _totalAdsSeen; }
    const Number& TotalInterstitialAdsSeen() const override { return _totalInterstitialAdsSeen; }
    const Number& TotalRewardedAdsSeen() const override { return _totalRewardedAdsSeen; }
    int MaxAmountPiggyBank() const override { return _maxAmountPiggyBank; }
    // Returned by value, like the piggy bank's maximum above, so the caller has a snapshot that
    // later writes do not reach.
    int UserId() const override { return _userId; }

    const Number& TimeToNextHeart() const { return _timeToNextHeart; }
    const Number& MaxHearts() const { return _maxHearts; }
    const Number& MaxGameLevel() const { return _maxGameLevel; }
    int GetMaxGameLevel() const { return _maxGameLevel.Value(); }
    int GetRealMoney() const { return _realMoney.Value(); }

    // The Set methods from here on take the new total and drop the old one. They check no range.
    void SetCoins(int value) { _coins.Set(value); }
    void SetGP(int value) { _gp.Set(value); }
    void SetHearts(int value) { _hearts.Set(value); }
    void SetPendingCoins(int value) { _pendingCoins.Set(value); }
    void SetLevel(int value) { _level.Set(value); }
    void SetMapLevel(int value) { _mapLevel.Set(value); }
    void SetBalanceBoosterLightBulb(int value) { _balanceBoosterLightBulb.Set(value); }
    void SetBalanceBoosterTarget(int value) { _balanceBoosterTarget.Set(value); }
    void SetBalanceBoosterWand(int value) { _balanceBoosterWand.Set(value); }
    void SetTotalAdsSeen(int value) { _totalAdsSeen.Set(value); }
    void SetTotalInterstitialAdsSeen(int value) { _totalInterstitialAdsSeen.Set(value); }
    void SetTotalRewardedAdsSeen(int value) { _totalRewardedAdsSeen.Set(value); }
    void SetMaxHeartValue(int value) { _maxHearts.Set(value); }
    // Despite the name, this and the next two replace the value as a Set method does. With a
    // maximum of 5, passing 6 gives 6, not 11.
    void ChangeMaxCountHearts(int value) { _maxHearts.Set(value); }
    void ChangeTimeToNextHeart(int value) { _timeToNextHeart.Set(value); }
    void ChangeIsAdDisabled(bool value) { _isAdDisabled.Set(value); }
    void SetUserId(int value) { _userId = value; }
    void SetMaxAmountPiggyBank(int value) { _maxAmountPiggyBank = value; }

    // From here on the argument is a signed difference: with 50 coins, -20 leaves 30. A sum too
    // large for an int stops at the limit instead of wrapping round to the other sign.
    void ChangeCoins(int value) { Add(_coins, value); }
    void ChangeGP(int value) { Add(_gp, value); }
    void ChangeHearts(int value) { Add(_hearts, value); }
    void ChangeBoosterLightBulb(int value) { Add(_balanceBoosterLightBulb, value); }
    void ChangeBoosterTarget(int value) { Add(_balanceBoosterTarget, value); }
    void ChangeBoosterWand(int value) { Add(_balanceBoosterWand, value); }
    void ChangeTotalAdsSeen(int value) { Add(_totalAdsSeen, value); }
    void ChangeTotalInterstitialAdsSeen(int value) { Add(_totalInterstitialAdsSeen, value); }
    void ChangeTotalRewardedAdsSeen(int value) { Add(_totalRewardedAdsSeen, value); }
    // Moves _level alone; _mapLevel and _maxGameLevel have to be set on their own.
    void NextLevel() { Add(_level, 1); }

    // Only ever raises it.
    void SetMaxGameLevel(int level);
    // Writes past the comparison in SetMaxGameLevel, which could not lower the value. At 12,
    // SetMaxGameLevel(5) leaves 12; after this call it gives 5.
    void ForgetMaxGameLevel() { _maxGameLevel.Set(0); }

    // A change is reported to the push campaigns.
    void SetRealMoney(int value);
    // Without that report.
    void InitRealMoney(int value) { _realMoney.Set(value); }

private:
    static void Add(Number& number, int amount);
    // Takes the cents by value, so the report keeps the amount it was started with even if
    // _realMoney changes during its wait.
    engine::Task<> EveryDollarUpdate(int cents);

    // Counted in cents; only the report turns it into dollars.
    Number _realMoney;
    Number _coins;
    Number _gp;
    Number _level;
    Number _mapLevel;
    Number _maxGameLevel;
    Number _hearts;
    Number _pendingCoins;
    Number _maxHearts;
    Number _timeToNextHeart;
    Number _totalAdsSeen;
    Number _totalInterstitialAdsSeen;
    Number _totalRewardedAdsSeen;
    engine::Observable<bool> _isAdDisabled;
    Number _balanceBoosterLightBulb;
    Number _balanceBoosterTarget;
    Number _balanceBoosterWand;
    int _userId = 0;
    int _maxAmountPiggyBank = 0;
    // Both are borrowed and must outlive the model. The report uses _push again after its wait for
    // the client.
    Client& _client;
    platform::Push& _push;
};

}  // namespace core
