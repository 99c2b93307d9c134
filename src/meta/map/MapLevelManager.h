#pragma once

#include "core/player/VideoCredits.h"
#include "core/services/OfferwallManager.h"
#include "meta/map/LevelStarter.h"

namespace meta {

// Every map scene holds one. It has the offerwall's earnings and the videos' owed credits paid out, and starts the
// level picked on a path map.
class MapLevelManager : public meta::LevelStarter {
    Q_OBJECT
    QML_ELEMENT

public:
    // Only the first pick counts, unless its start fails: then onFailure runs, and another may follow.
    void LevelsMapOnLevelSelected(int number, engine::Action onFailure = {});

protected:
    void Start() override {
        _offerwall->GetCurrencyBalance();
        _videoCredits->CreditOwed();
    }

private:
    engine::Injected<core::OfferwallManager> _offerwall{this};
    engine::Injected<core::VideoCredits> _videoCredits{this};
    bool _isLevelSelected = false;
};

}  // namespace meta
