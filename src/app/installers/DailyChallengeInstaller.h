#pragma once

#include "play/daily/SequenceOpenTargetManager.h"
#include "play/daily/TierPayout.h"

namespace app {

// What the components of the daily challenge find in their container.
class DailyChallengeInstaller : public engine::Installer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(play::DailyChallengeCrosswordManager* crosswordManager MEMBER _crosswordManager REQUIRED)
    Q_PROPERTY(play::CrosswordPanelController* crosswordPanelController MEMBER _crosswordPanelController REQUIRED)
    Q_PROPERTY(play::SequenceOpenTargetManager* sequenceOpenTarget MEMBER _sequenceOpenTarget REQUIRED)
    Q_PROPERTY(play::DailyChallengeProgressController* dailyChallengeProgressController MEMBER
                   _dailyChallengeProgressController REQUIRED)
    Q_PROPERTY(play::DailyChallengeTierController* dailyChallengeTiers MEMBER _dailyChallengeTiers REQUIRED)

public:
    using Installer::Installer;

    void InstallBindings(engine::Container& container) override {
        container.Signals().Declare<core::SelectWordSignal>();
        container.Bind(*_crosswordManager);
        container.Bind<play::BaseCrosswordManager>(*_crosswordManager);
        container.Bind(*_crosswordPanelController);
        container.Bind(*_sequenceOpenTarget);
        container.Bind(*_dailyChallengeProgressController);
        container.Bind(*_dailyChallengeTiers);
        container.Make<play::TierPayout>(container.Resolve<core::PlayerController>());
    }

private:
    play::DailyChallengeCrosswordManager* _crosswordManager = nullptr;
    play::CrosswordPanelController* _crosswordPanelController = nullptr;
    play::SequenceOpenTargetManager* _sequenceOpenTarget = nullptr;
    play::DailyChallengeProgressController* _dailyChallengeProgressController = nullptr;
    play::DailyChallengeTierController* _dailyChallengeTiers = nullptr;
};

}  // namespace app
