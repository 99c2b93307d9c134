#pragma once

#include "play/boosters/BoosterButtonsView.h"

namespace play {

// The level screen's boosters, with its way into the daily challenge. It also offers a daily bonus that is waiting.
class RightButtonsPanelView : public play::BoosterButtonsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* dailyChallengeButton MEMBER _dailyChallengeButton REQUIRED)

public:
    using BoosterButtonsView::BoosterButtonsView;

    void SetButtonsState(bool value) override;

protected:
    void Start() override;

private:
    void OnClickDailyChallengeButton();
    void OnDailyRewardInfoLoaded();
    void OnLoadedDailyProgress(const dailyReward::DailyRewardProgressDto& progress);
    void OnLevelInited();
    engine::Task<> ShowDailyRewardPopUp();
    bool IsWinUnderWay() const;

    engine::Button* _dailyChallengeButton = nullptr;
    engine::Injected<core::Client> _client{this};
    engine::Injected<BaseCrosswordManager> _crosswordManager{this};
};

}  // namespace play
