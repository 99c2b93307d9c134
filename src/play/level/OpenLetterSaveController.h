#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/levels/LetterModelData.h"
#include "engine/storage/Preferences.h"

namespace play {

struct OpenLetterSaveData {
    // In the order in which they were opened.
    std::vector<core::LetterPositionData> PositionsInCrossword;
};

// Remembers the single cells that boosters have opened in one level. The backend only knows whole words.
class OpenLetterSaveController {
public:
    // For a classic level.
    OpenLetterSaveController(engine::Preferences& preferences, int lvl);
    OpenLetterSaveController(engine::Preferences& preferences, std::string key);

    // Nothing if no value is stored, or if it cannot be read.
    std::optional<std::vector<core::LetterPositionData>> LoadSavedOpenLetters() const;
    // Adds to what is stored, which another holder of the key may have written since.
    void SaveLetter(core::LetterPositionData data);
    void DeleteSavedLetters();
    const std::string& Key() const { return _key; }

private:
    engine::Preferences* _preferences;
    std::string _key;
    OpenLetterSaveData _openLetterSaveData;
};

}  // namespace play
