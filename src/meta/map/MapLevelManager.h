#pragma once

#include "meta/map/LevelStarter.h"
#include "platform/Offerwall.h"

namespace meta {

// Every map scene holds one. It has the offerwall's earnings paid out, and starts the level picked on a path map.
class MapLevelManager : public LevelStarter {
    Q_OBJECT
    QML_ELEMENT

public:
    // Only the first pick counts, unless its start fails: then onFailure runs, and another may follow.
    void LevelsMapOnLevelSelected(int number, engine::Action onFailure = {});

protected:
    void Start() override { _offerwall->GetCurrencyBalance(); }

private:
    engine::Injected<platform::Offerwall> _offerwall{this};
    bool _isLevelSelected = false;
};

}  // namespace meta
