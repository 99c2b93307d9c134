/*
 * Models for three plain popups: one line of text, a question with a callback for each answer, and
 * a wait that needs no data.
 */
#pragma once

#include <string>

#include "core/popups/BasePopupModel.h"
#include "engine/base/Event.h"

namespace core {

struct LevelLockedPopupModel : BasePopupModel {
    explicit LevelLockedPopupModel(std::string description) : descriptionText(std::move(description)) {}

    std::string descriptionText;
};

struct YesNoAlertPopupModel : BasePopupModel {
    std::string titleText;
    engine::Action yesButtonCallback;
    engine::Action noButtonCallback;
};

struct WaitingPopupModel : BasePopupModel {};

}  // namespace core
