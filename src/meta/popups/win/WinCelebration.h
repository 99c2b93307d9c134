#pragma once

#include "core/settings/AnimationSettings.h"
#include "meta/popups/win/WinWidgets.h"

namespace meta {

// The win popup's choreography. Each step stops when the lifetime that it is given ends.
class WinCelebration : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Node* panel MEMBER _panel REQUIRED)
    Q_PROPERTY(engine::Node* topPanel MEMBER _topPanel REQUIRED)
    Q_PROPERTY(engine::Node* text MEMBER _text REQUIRED)
    Q_PROPERTY(engine::Animator* logo MEMBER _logo REQUIRED)
    Q_PROPERTY(engine::Node* bar MEMBER _bar REQUIRED)
    Q_PROPERTY(meta::RewardBox* rewardBox MEMBER _rewardBox REQUIRED)
    Q_PROPERTY(engine::Node* bgBoxTr MEMBER _bgBoxTr REQUIRED)
    Q_PROPERTY(engine::Node* iconCoin MEMBER _iconCoin REQUIRED)
    Q_PROPERTY(engine::Node* rewardText MEMBER _rewardText REQUIRED)
    Q_PROPERTY(engine::Node* buttons MEMBER _buttons REQUIRED)
    Q_PROPERTY(engine::Node* claimBtnCanvasGroup MEMBER _claimBtnCanvasGroup REQUIRED)
    Q_PROPERTY(engine::Node* nextBtnTr MEMBER _nextBtnTr REQUIRED)
    Q_PROPERTY(meta::NextBtnAnimationController* nextBtnShine MEMBER _nextBtnShine REQUIRED)

public:
    const engine::Event<>& OnChestOpened() const { return _rewardBox->OnOpenedRewardBox(); }
    engine::Vec2 ClaimPosition() const { return _claimBtnCanvasGroup->WorldPosition(); }

    void PresettingAnimation();
    engine::Task<> ShowHeadline(engine::LifetimeRef life);
    // These two end when the buttons are in.
    engine::Task<> OpenChest(engine::LifetimeRef life);
    engine::Task<> ShowNextButton(engine::LifetimeRef life);
    // Takes the claim buttons away and, after the delay, brings in what swapButtons has put in their place.
    engine::Task<> ActivateNextBtnAfterReward(engine::LifetimeRef life, engine::Seconds delay,
                                              engine::Action swapButtons);
    engine::Task<> FadeOut(engine::LifetimeRef life);

private:
    engine::Task<> AnimationOnReward(engine::LifetimeRef life, engine::Seconds delay);
    engine::Tween BringInButtons(const engine::LifetimeRef& life);
    // Ends at the height of the pulse.
    engine::Task<> PulseNextButton(engine::LifetimeRef life, double scale);
    engine::Task<> RepeatShineButton(engine::LifetimeRef life);

    engine::Injected<core::AnimationSettings> _animationSettings{this};
    engine::Node* _panel = nullptr;
    engine::Node* _topPanel = nullptr;
    engine::Node* _text = nullptr;
    engine::Animator* _logo = nullptr;
    engine::Node* _bar = nullptr;
    RewardBox* _rewardBox = nullptr;
    engine::Node* _bgBoxTr = nullptr;
    engine::Node* _iconCoin = nullptr;
    engine::Node* _rewardText = nullptr;
    engine::Node* _buttons = nullptr;
    engine::Node* _claimBtnCanvasGroup = nullptr;
    engine::Node* _nextBtnTr = nullptr;
    NextBtnAnimationController* _nextBtnShine = nullptr;
    // A claim may come while its buttons are still fading in.
    engine::Lifetime _claimButtonsFade{Life()};
};

}  // namespace meta
