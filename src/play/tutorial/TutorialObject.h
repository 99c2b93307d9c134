#pragma once

#include "play/boosters/RightButtonsPanelView.h"
#include "play/level/CrosswordManager.h"
#include "play/wheel/LeftButtonsPanelView.h"

namespace play {

// One step of the tutorial. Its overlay is made when it starts and goes when it ends, at the latest with its level.
class TutorialObject : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int tutorialStep MEMBER _tutorialStep)
    Q_PROPERTY(int targetLevel MEMBER _targetLevel)
    Q_PROPERTY(QQmlComponent* overlay MEMBER _overlayTemplate)

public:
    using Component::Component;

    // The number that the backend keeps.
    int Step() const { return _tutorialStep; }
    // Counted from 0.
    int TargetLevel() const { return _targetLevel; }

    // With the step.
    const engine::Event<int>& OnTutorialComplete() const { return _onTutorialComplete; }

    // It starts only on its own level, and only while that has something left to find.
    void StartTutorial();
    // Takes it off the screen without completing it.
    void Hide() { _running.End(); }
    // It was the last of the list.
    virtual void OnTutorialEnd() {}

protected:
    virtual void OnStartTutorial() = 0;
    virtual void EndTutorial();

    engine::LifetimeRef Running() const { return _running; }
    CrosswordManager& Crossword() const { return *_crosswordManager; }

    template <class Overlay>
    Overlay& ShowOverlay() {
        auto& overlay = Instantiate<Overlay>(_overlayTemplate, *this);
        Running().OnEnd(overlay.Life().Guard([this, &overlay] { RemoveOverlay(overlay); })).Keep();
        return overlay;
    }
    virtual void RemoveOverlay(engine::Node& overlay) { overlay.Destroy(); }

    // The wheel takes no other word, and the tutorial ends when this one is open.
    void AskFor(const core::WordData& word);
    // Of both panels.
    void SetButtonsState(bool value) const;

private:
    void FireOnCompleteEvent() { _onTutorialComplete.Raise(_tutorialStep); }

    int _tutorialStep = 0;
    int _targetLevel = 0;
    QQmlComponent* _overlayTemplate = nullptr;
    engine::Injected<CrosswordManager> _crosswordManager{this};
    engine::Lifetime _running{Life()};
    engine::Event<int> _onTutorialComplete;
};

// Stands for step 0, which a new player has behind them, so that each tutorial's step is its place in the list.
class TutorialBeginning : public play::TutorialObject {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnStartTutorial() override { EndTutorial(); }
};

}  // namespace play
