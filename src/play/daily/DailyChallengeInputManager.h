#pragma once

#include "play/daily/DailyChallengeCrosswordManager.h"
#include "play/wheel/BaseInputManager.h"

namespace play {

// The daily challenge's word input. It knows no bonus words, and its words earn no genius points.
class DailyChallengeInputManager : public play::BaseInputManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseInputManager::BaseInputManager;

protected:
    void OnNewWord(const std::string& word, int /*letterCount*/, bool isLast) override {
        Services().Resolve<DailyChallengeCrosswordManager>().ReportWord(word, isLast);
    }
};

}  // namespace play
