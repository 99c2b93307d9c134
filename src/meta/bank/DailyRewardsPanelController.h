#pragma once

#include "meta/popups/daily_bonus/DailyBonusItemController.h"

namespace meta {

// A day in the bank's list, with a button of its own.
class DailyRewardItemController : public meta::DailyBonusItemController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* collectButton MEMBER _collectButton REQUIRED)

public:
    engine::Button& CollectButton() const { return *_collectButton; }

private:
    engine::Button* _collectButton = nullptr;
};

// The bank's daily tab: a row for each day, in day order.
class DailyRewardsPanelView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    std::vector<DailyRewardItemController*> ItemControllers() {
        return engine::FindAll<DailyRewardItemController>(*this);
    }
};

// Claims today's reward from its row of the daily tab.
class DailyRewardsPanelController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::DailyRewardsPanelView* view MEMBER _view REQUIRED)

public:
    void Init(const engine::LifetimeRef& showing);

private:
    void ShowDays(int dayLevel, bool canCollect);
    void CollectCallback();
    // One of another account, which came in meanwhile, shows nothing.
    void OnAcceptReward(const dailyReward::ResponseDailyRewardDto& claim, int takenAtClaim);
    void SetClaiming(bool claiming);

    DailyRewardsPanelView* _view = nullptr;
    engine::Injected<core::Client> _client{this};
    engine::Injected<core::PlayerController> _player{this};
};

}  // namespace meta
