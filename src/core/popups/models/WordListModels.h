#pragma once

#include <vector>

#include <protocol/genius_points.pb.h>

#include "core/popups/BasePopupModel.h"

namespace core {

// Words that the player has found, in the order in which a popup lists them.
class WordListPopupModel : public BasePopupModel {
public:
    const std::vector<geniusPoints::UserWord>& Words() const { return _words; }
    void AddWord(geniusPoints::UserWord word) { _words.push_back(std::move(word)); }
    void ClearWords() { _words.clear(); }

    // Set by the popup to its own close.
    engine::Action OnClickCloseButton;

private:
    std::vector<geniusPoints::UserWord> _words;
};

struct BonusWordsPopupModel : WordListPopupModel {};

struct DictionaryPopupModel : WordListPopupModel {};

}  // namespace core
