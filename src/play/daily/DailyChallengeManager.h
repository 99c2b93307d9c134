#pragma once

#include "play/daily/DailyChallengeProgressController.h"
#include "play/level/BaseGameManager.h"

namespace play {

// Runs the daily challenge's screen. When the solved grid has sparkled, the trophies take over.
class DailyChallengeManager : public play::BaseGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseGameManager::BaseGameManager;

protected:
    void OnCompleteLevel() override { PayTrophies(); }

    engine::Task<> PayTrophies() {
        co_await LettersWinAnimation();
        co_await GpFlightsLanded();
        co_await _progressController->LevelComplited();
    }

    void OnCellWinAnimationEnd() override { BlockScreenPanel(false); }

private:
    engine::Injected<DailyChallengeProgressController> _progressController{this};
};

}  // namespace play
