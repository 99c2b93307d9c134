/*
 * Carries the level, user id and close action of a settings popup; an observer can follow the
 * level.
 */
#pragma once

#include "core/popups/BasePopupModel.h"
#include "engine/base/Observable.h"

namespace meta {

struct SettingsPopupModel : core::BasePopupModel {
    explicit SettingsPopupModel(int level) : CurrentLevel(level) {}

    engine::Observable<int> CurrentLevel;
    int userId = 0;
    engine::Action closeButtonCallback;
};

}  // namespace meta
