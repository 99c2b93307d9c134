#pragma once

#include <optional>

#include "play/daily/BirdRoute.h"
#include "play/daily/DailyChallengeProgressController.h"

namespace play {

// The bird on a cell of the grid.
class Bird : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    // Its flag "isFlying" is up while the bird flies.
    Q_PROPERTY(engine::Animator* animator MEMBER _animator REQUIRED)

public:
    using Component::Component;

    void SetSizeDelta(double x, double y) { SetSize({x, y}); }
    // Makes room for the letter of its cell.
    void StepAside();
    // It is destroyed on arrival.
    engine::Task<> MoveToTarget(engine::Node* target);

private:
    engine::Animator* _animator = nullptr;
};

// The bird chase. A word through the bird's cell catches it, and the next bird perches further on, until the catches
// have won the last trophy.
class SequenceOpenTargetManager : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* birdPrefab MEMBER _birdPrefab REQUIRED)

public:
    using Component::Component;

    // Nothing once the chase is over.
    std::optional<core::LetterPositionData> BirdCell() const { return _birdCell; }
    // Does nothing: the route has settled which word comes next.
    static void FindNear() {}

protected:
    void Awake() override;

private:
    void OnLevelInited();
    void CreateBird(core::LetterPositionData cell);
    void WordOpened(const core::WordData& openedWord);
    void UncoverLetter();

    QQmlComponent* _birdPrefab = nullptr;
    engine::Injected<DailyChallengeCrosswordManager> _crosswordManager{this};
    engine::Injected<CrosswordPanelController> _crosswordPanelController{this};
    engine::Injected<DailyChallengeProgressController> _progressController{this};
    std::optional<BirdRoute> _route;
    std::optional<core::LetterPositionData> _birdCell;
    Bird* _currBird = nullptr;
};

}  // namespace play
