#pragma once

#include "play/boosters/BoosterButtonsView.h"
#include "play/level/WordsCounter.h"
#include "play/wheel/WheelController.h"

// The daily challenge's controls are those of the level screen. Each finds the day's crossword in its container.
namespace play {

using DailyChallengeWheelController = WheelController;
using DailyChallengeWordsCounter = WordsCounter;

// The three boosters, and nothing beside them.
class DailyChallengeRightButtonsView : public play::BoosterButtonsView {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace play
