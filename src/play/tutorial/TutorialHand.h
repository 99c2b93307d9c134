#pragma once

#include "engine/utils/ClickInvoke.h"
#include "play/tutorial/TutorialObject.h"
#include "play/wheel/WheelView.h"

namespace play {

// The widgets of the swipe tutorial.
class SwipeTutorialView : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Node* vignette MEMBER vignette REQUIRED)
    Q_PROPERTY(engine::ClickInvoke* clickInvoke MEMBER clickInvoke REQUIRED)
    // Lies exactly over the wheel's home, but above the vignette.
    Q_PROPERTY(engine::Node* tutorialPart MEMBER tutorialPart REQUIRED)
    Q_PROPERTY(engine::Node* help MEMBER help REQUIRED)
    Q_PROPERTY(engine::Label* helpText MEMBER helpText REQUIRED)
    // Its centre is the fingertip.
    Q_PROPERTY(engine::Node* hand MEMBER hand REQUIRED)
    // The hand's gesture, on the trigger "StartAnimation".
    Q_PROPERTY(engine::Animator* animatorHand MEMBER animatorHand REQUIRED)

public:
    using Node::Node;

    engine::Node* vignette = nullptr;
    engine::ClickInvoke* clickInvoke = nullptr;
    engine::Node* tutorialPart = nullptr;
    engine::Node* help = nullptr;
    engine::Label* helpText = nullptr;
    engine::Node* hand = nullptr;
    engine::Animator* animatorHand = nullptr;
};

// Teaches the swipe: all but the wheel is dimmed, and a hand shows the way through one word.
class TutorialHand : public play::TutorialObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int wordId MEMBER _wordId REQUIRED)
    Q_PROPERTY(play::WheelView* wheelView MEMBER _wheelView REQUIRED)
    Q_PROPERTY(engine::Node* wheelPanel MEMBER _wheelPanelTr REQUIRED)
    Q_PROPERTY(engine::Node* bottomPanel MEMBER _bottomPanelTr REQUIRED)
    Q_PROPERTY(double alphaValue MEMBER _alphaValue REQUIRED)
    Q_PROPERTY(double durationShow MEMBER _durationShow)

public:
    using TutorialObject::TutorialObject;

protected:
    void OnStartTutorial() override;
    void EndTutorial() override;
    void RemoveOverlay(engine::Node& overlay) override;

private:
    void ComeBackAfterPopups(SwipeTutorialView& view);
    void FadeIn(const SwipeTutorialView& view);
    engine::Task<> ShowTheWay(engine::LifetimeRef overlay, engine::Node* hand, engine::Animator* animatorHand);
    void CloseTutorial(SwipeTutorialView& view);

    int _wordId = 0;
    WheelView* _wheelView = nullptr;
    engine::Node* _wheelPanelTr = nullptr;
    engine::Node* _bottomPanelTr = nullptr;
    double _alphaValue = 0;
    double _durationShow = 0.6;
    std::string _targetWord;
    bool _coveredWhileDismissed = false;
    engine::Lifetime _dimming{Life()};
    engine::Tween _entrance;
};

}  // namespace play
