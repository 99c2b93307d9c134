#pragma once

#include <map>

#include "play/daily/DailyChallengeCrosswordManager.h"
#include "play/daily/DailyChallengeProgressModel.h"
#include "play/daily/DailyChallengeTierController.h"
#include "play/daily/Trophy.h"

namespace play {

// The bar that the caught birds fill, with the trophies standing along it.
class DailyChallengeProgressView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Slider* slider MEMBER _slider REQUIRED)
    Q_PROPERTY(engine::Node* handle MEMBER _handle REQUIRED)
    Q_PROPERTY(QQmlComponent* trophyPrefab MEMBER _trophyPrefab REQUIRED)

public:
    using Component::Component;

    // The trophies are charged, and counted, on the level's day.
    void Init(const DailyChallengeProgressModel& model, ChallengeDay day);
    // Moves the bar to that many catches.
    void CheckTorpies(int value, const core::WordData& openedWord);

    engine::Node& GetHandle() const { return *_handle; }
    // By threshold.
    const std::map<int, Trophy*>& Trophies() const { return _trophies; }

private:
    engine::Slider* _slider = nullptr;
    engine::Node* _handle = nullptr;
    QQmlComponent* _trophyPrefab = nullptr;
    std::map<int, Trophy*> _trophies;
};

// Counts the catches of the bird, and at the end of the level hands the trophies they have won to the tiers.
class DailyChallengeProgressController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(play::DailyChallengeProgressView* view MEMBER _view REQUIRED)

public:
    using Component::Component;

    // One catch, by this word.
    void UpdateSequence(const core::WordData& openedWord);
    engine::Task<> LevelComplited();

    engine::Node& GetTargetToBirdMove() const { return _view->GetHandle(); }
    int CurrentSequenceCount() const { return _model.sequenceCounter; }
    int MaxSequenceCount() const { return _model.maxSequenceCounter; }

protected:
    void Awake() override;

private:
    void OnLevelInited();

    DailyChallengeProgressView* _view = nullptr;
    engine::Injected<DailyChallengeCrosswordManager> _crosswordManager{this};
    engine::Injected<DailyChallengeTierController> _dailyChallenge{this};
    DailyChallengeProgressModel _model;
};

}  // namespace play
