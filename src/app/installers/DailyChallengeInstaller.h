/*
 * Fills the daily challenge's container with components of its QML scene and one payout object.
 * The base class installs the crossword, the other three components are bound as they stand, and
 * the payout object is made by the container.
 */
#pragma once

#include "app/installers/PlayScreenInstaller.h"
#include "play/daily/SequenceOpenTargetManager.h"
#include "play/daily/TierPayout.h"

namespace app {

// What the components of the daily challenge find in their container.
class DailyChallengeInstaller : public app::PlayScreenInstaller {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(play::DailyChallengeCrosswordManager* crosswordManager MEMBER _crosswordManager REQUIRED)
    Q_PROPERTY(play::SequenceOpenTargetManager* sequenceOpenTarget MEMBER _sequenceOpenTarget REQUIRED)
    Q_PROPERTY(play::DailyChallengeProgressController* dailyChallengeProgressController MEMBER
                   _dailyChallengeProgressController REQUIRED)
    Q_PROPERTY(play::DailyChallengeTierController* dailyChallengeTiers MEMBER _dailyChallengeTiers REQUIRED)

public:
    void InstallBindings(engine::Container& container) override {
        // Runs only after QML has set the REQUIRED properties, since the four pointers are
        // dereferenced unchecked.
        InstallCrossword(container, *_crosswordManager);
        container.Bind(*_sequenceOpenTarget);
        container.Bind(*_dailyChallengeProgressController);
        container.Bind(*_dailyChallengeTiers);
        // This class binds neither the player nor the client. Both must be resolvable already;
        // PlayerManagerInstaller makes them for the whole run.
        container.Make<play::TierPayout>(container.Resolve<core::PlayerController>(),
                                         container.Resolve<core::Client>());
    }

private:
    play::DailyChallengeCrosswordManager* _crosswordManager = nullptr;
    play::SequenceOpenTargetManager* _sequenceOpenTarget = nullptr;
    play::DailyChallengeProgressController* _dailyChallengeProgressController = nullptr;
    play::DailyChallengeTierController* _dailyChallengeTiers = nullptr;
};

}  // namespace app
