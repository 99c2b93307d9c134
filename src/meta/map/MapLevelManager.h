#pragma once

#include "core/services/OfferwallManager.h"
#include "meta/map/LevelStarter.h"

namespace meta {

// Every map scene holds one. It has the offerwall's earnings paid out, and starts the level picked on a path map.
class MapLevelManager : public meta::LevelStarter {
    Q_OBJECT
    QML_ELEMENT

public:
    // Only the first pick counts, unless its start fails: then onFailure runs, and another may follow.
    void LevelsMapOnLevelSelected(int number, engine::Action onFailure = {});

protected:
    void Start() override { _offerwall->GetCurrencyBalance(); }

private:
    engine::Injected<core::OfferwallManager> _offerwall{this};
    bool _isLevelSelected = false;
};

}  // namespace meta
