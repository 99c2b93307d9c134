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

// Remembers the single cells that boosters have opened in one level, for one account. The backend only knows whole
// words.
class OpenLetterSaveController {
public:
    // For a classic level.
    OpenLetterSaveController(engine::Preferences& preferences, int account, int lvl);
    // Under a name of the mode's own. Earlier versions kept the cells under the name alone, for every account of the
    // device: the account that reads them first takes them as its own, and no other gets them.
    OpenLetterSaveController(engine::Preferences& preferences, int account, const std::string& name);
    // Under a key that names its account already, as a board's store does.
    OpenLetterSaveController(engine::Preferences& preferences, std::string key);

    // Nothing if no value is stored, or if it cannot be read.
    std::optional<std::vector<core::LetterPositionData>> LoadSavedOpenLetters() const;
    // Adds to what is stored, which another holder of the key may have written since.
    void SaveLetter(core::LetterPositionData data);
    void DeleteSavedLetters();
    const std::string& Key() const { return _key; }

private:
    void Write();

    engine::Preferences* _preferences;
    std::string _key;
    OpenLetterSaveData _openLetterSaveData;
};

}  // namespace play
