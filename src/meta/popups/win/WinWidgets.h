#pragma once

#include "core/audio/MusicManager.h"
#include "core/popups/PopupManager.h"
#include "engine/Engine.h"

namespace meta {

// The win popup's own coin counter, and its way to the store. It only displays.
class CoinsPanelWinPopup : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* textCoins MEMBER _textCoins REQUIRED)
    Q_PROPERTY(engine::Button* button MEMBER _button REQUIRED)

public:
    void Init(int countCoins);
    void AddCoins(int value);

protected:
    void OnEnable() override;

private:
    engine::Injected<core::PopupManager> _popupManager{this};
    engine::Injected<core::MusicManager> _musicManager{this};
    engine::Label* _textCoins = nullptr;
    engine::Button* _button = nullptr;
    int _coinsCount = 0;
};

// The chest.
class RewardBox : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    // Its cue is the moment at which the lid opens.
    Q_PROPERTY(engine::Animator* rewardBoxClip MEMBER _rewardBoxClip REQUIRED)

public:
    void SetIdleState() { _rewardBoxClip->SetFlag(false); }
    void SetOpenState() { _rewardBoxClip->SetFlag(true); }
    engine::Seconds GetDuration() const { return _rewardBoxClip->ClipLength(); }
    const engine::Event<>& OnOpenedRewardBox() const { return _onOpenedRewardBox; }

protected:
    void Awake() override;

private:
    void RewardBoxOpened() { _onOpenedRewardBox.Raise(); }

    engine::Animator* _rewardBoxClip = nullptr;
    engine::Event<> _onOpenedRewardBox;
};

// The gleam that runs across the next button.
class NextBtnAnimationController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Animator* shine MEMBER _shine REQUIRED)

public:
    engine::Task<> PlayAnimation();
    engine::Seconds Duration() const { return _shine->ClipLength(); }

protected:
    void Awake() override;

private:
    engine::Animator* _shine = nullptr;
};

}  // namespace meta
