#pragma once

#include "play/daily/DailyChallengeTierController.h"

namespace play {

// The way back from the daily challenge, which leads past the tiers.
class DailyChallengeTopBar : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* backButton MEMBER _backButton REQUIRED)

public:
    using Component::Component;

protected:
    void Start() override;

private:
    // Leaves for the level screen if they are shown already.
    void ShowTiers();

    engine::Button* _backButton = nullptr;
    engine::Injected<DailyChallengeTierController> _tiers{this};
};

}  // namespace play
