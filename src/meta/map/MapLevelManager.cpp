/*
 * Guards level starts with a flag that the first pick sets and only a failed start clears.
 */
#include "meta/map/MapLevelManager.h"

namespace meta {

void MapLevelManager::LevelsMapOnLevelSelected(int number, engine::Action onFailure) {
    if (std::exchange(_isLevelSelected, true)) {
        return;
    }
    StartLevel(number, [this, onFailure = std::move(onFailure)] {
        // Cleared first, so that onFailure may itself pick a level again.
        _isLevelSelected = false;
        engine::Invoke(onFailure);
    });
}

}  // namespace meta
