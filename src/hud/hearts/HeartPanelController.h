#pragma once

#include "core/signals/Signals.h"
#include "hud/counters/CounterController.h"
#include "hud/flights/RewardFlight.h"

namespace hud {

// A heart on its way to the counter.
class FlyHeart : public hud::FlyingItem {
    Q_OBJECT
    QML_ELEMENT

public:
    void Fly(engine::Vec2 start);
};

// Flies a heart to the counter, whose own heart beats meanwhile: each flight raises the flag anew.
class HeartPanelView : public hud::RewardFlight {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Animator* animator MEMBER _animator REQUIRED)

public:
    void PlayHeartFlyAnimation(engine::Vec2 dataStartPosition);

private:
    engine::Animator* _animator = nullptr;
};

// The player's hearts out of the most there can be. A tap offers more while any are missing.
class HeartPanelController : public hud::CounterController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(hud::HeartPanelView* heartView MEMBER _heartView REQUIRED)

public:
    void Init(int countHearts, int maxCountHearts);
    void ChangeHearts(int value, int maxValue);
    void ChangeMaxHearts(int value);
    // The task ends when the popup that it opens is there.
    engine::Task<> OnClickHeartButtonCallback();

protected:
    engine::Task<> OnClick() override { return OnClickHeartButtonCallback(); }

private:
    void SetHeartText() { ShowText(fmt::format("{}/{}", _countHearts, _maxHearts)); }
    void OnHeartFly(const core::HeartFlyAnimationSignal& data) {
        _heartView->PlayHeartFlyAnimation(data.startPosition);
    }

    HeartPanelView* _heartView = nullptr;
    int _countHearts = 0;
    int _maxHearts = 0;
};

}  // namespace hud
