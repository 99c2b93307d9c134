#pragma once

#include "core/gateway/Client.h"
#include "core/player/PlayerController.h"
#include "core/popups/BasePopupController.h"

namespace meta {

class DailyBonusPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Node* days MEMBER _days REQUIRED)
    Q_PROPERTY(engine::Button* collect MEMBER _collect REQUIRED)
    Q_PROPERTY(engine::Button* closeButton MEMBER _closeButton REQUIRED)

public:
    void Init(const core::Client& client, engine::Action collectCallback);
    void AllowClosing() { _closeButton->SetActive(true); }
    bool CanClose() const { return _closeButton->IsActive(); }

private:
    engine::Node* _days = nullptr;
    engine::Button* _collect = nullptr;
    engine::Button* _closeButton = nullptr;
};

// The calendar of daily rewards. The way out is to collect today's; only a claim that fails adds another.
class DailyBonusPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::DailyBonusPopupView* view MEMBER _view REQUIRED)

public:
    // Takes all but the boosters. A claim does not use it: its prize is counted when it has been unwrapped.
    void OnUpdatedBalance(const dailyReward::ResponseUserBalanceDto& balances);

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    void OnBackKey() override;

private:
    void CollectCallback();
    void OnAcceptReward(const dailyReward::ResponseDailyRewardDto& claim, int takenAtClaim);
    void OnClaimStalled();

    engine::Injected<core::Client> _client{this};
    engine::Injected<core::PlayerController> _player{this};
    DailyBonusPopupView* _view = nullptr;
    bool _collected = false;
};

}  // namespace meta
