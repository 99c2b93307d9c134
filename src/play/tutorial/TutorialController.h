#pragma once

#include <vector>

#include "play/tutorial/TutorialObject.h"

namespace play {

// Runs the tutorials that are put inside it, in their order and each on its own level. The backend keeps the step.
class TutorialController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(play::LeftButtonsPanelView* leftButtonsPanelView MEMBER _leftButtonsPanelView REQUIRED)
    Q_PROPERTY(play::RightButtonsPanelView* rightButtonsPanelView MEMBER _rightButtonsPanelView REQUIRED)

public:
    using Component::Component;

    // A tutorial is running, or is waiting for a level that is still to come.
    bool IsTutorialActive() const { return _isTutorialActive; }

    // Locks or unlocks the buttons on both sides of the wheel.
    void SetButtonsState(bool value) const;

protected:
    void Awake() override;

private:
    void OnProgressLoaded(int step);
    void OnTutorialComplete(std::size_t index, int step);
    void Begin(TutorialObject& tutorial);
    void ReleaseLevel();

    LeftButtonsPanelView* _leftButtonsPanelView = nullptr;
    RightButtonsPanelView* _rightButtonsPanelView = nullptr;
    engine::Injected<core::Client> _client{this};
    engine::Injected<CrosswordManager> _crosswordManager{this};
    std::vector<TutorialObject*> _tutorials;
    bool _isTutorialActive = false;
};

}  // namespace play
