#pragma once

#include <string>

#include "core/Currency.h"
#include "core/levels/LevelData.h"
#include "core/popups/BasePopupModel.h"
#include "engine/base/Observable.h"
#include "engine/base/Task.h"

namespace core {

struct SkyBgModel : BasePopupModel {};

// Show it while the player's level and map level are still those from before the win.
struct WinLevelPopupModel : BasePopupModel {
    WinLevelPopupModel(int reward, int level, core::LevelData levelData, engine::Action closeCallback)
        : coinsReward(reward),
          completedLevel(level),
          LevelData(std::move(levelData)),
          onCloseCallback(std::move(closeCallback)) {}

    engine::Observable<int> coinsReward;
    int completedLevel;
    core::LevelData LevelData;
    // Runs at most once, when the backend has started the next level.
    engine::Action onCloseCallback;

    // The popup fills in the rest.
    bool isShowReward = false;
    bool isShowInterstitial = false;
    int maxProgressSteps = 0;
    int currentProgressSteps = 0;
    // Of the next country, after a country's last level.
    std::string countryName;

    // A button whose handler is cleared does nothing.
    engine::Action onClickClaimRewardCallback;
    engine::Action onClickDoubleRewardCallback;
    engine::Action onClickErnMoreGP;
    engine::Action onClickCloseToMapButton;
    std::function<engine::Task<>()> onClickNextLevelButton;
};

// A prize of one currency. The income is in that currency's units, which for cash are cents.
struct CongratulationPopupModel : BasePopupModel {
    CongratulationPopupModel(TypeCurrency rewardType, std::string displayIncome, int income)
        : typeCurrency(rewardType), displayIncome(std::move(displayIncome)), income(income) {}

    void Rewarded() { OnRewarded.Raise(); }

    TypeCurrency typeCurrency;
    std::string displayIncome;
    int income;
    // The player has pressed the reward button.
    engine::Event<> OnRewarded;
};

}  // namespace core
