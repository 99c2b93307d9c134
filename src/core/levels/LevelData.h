#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/levels/WordData.h"

namespace core {

// One crossword and how far it is solved. The words and letters that it hands out point into it.
// Texts match words in any letter case, and where several words fit, the first in level order is taken.
struct LevelData {
    // Draws an index from 0 to count - 1.
    using IndexPicker = std::function<int(int count)>;

    struct ClosedLetter {
        LetterModelData* letter = nullptr;
        WordData* word = nullptr;
    };

    // Marks as found the word with this text that is still to find, if there is one.
    WordData* CheckWord(std::string_view value, bool isSaved);
    [[nodiscard]] bool ContainsInCurrentLevel(std::string_view value) const;
    [[nodiscard]] std::vector<LetterPositionData> GetLettersPosition(std::string_view text) const;

    // A word that is still to find, if there is one.
    [[nodiscard]] WordData* GetRandomWord(const IndexPicker& pickIndex);
    // The closed letter in a cell with its word, or two nulls. Throws std::logic_error on a solved level.
    [[nodiscard]] ClosedLetter GetTargetLetter(LetterPositionData cell);
    // The closed letter in a cell, if there is one.
    [[nodiscard]] LetterModelData* GetLetter(LetterPositionData cell);

    // Sets a cell in every word that is still to find, which is how a word opens those that cross it.
    void ChangeLetterState(const LetterModelData& letter, LetterState state);
    void ChangeLettersState(const WordData& word, LetterState letterState);
    // Marks as found the words whose cells all lie in found words, and returns how many letters they have.
    int CheckCompleteOtherWords();
    [[nodiscard]] bool IsComplete() const;

    // The largest index, not the number, of rows and of columns.
    [[nodiscard]] int GetMaxRowCount() const;
    [[nodiscard]] int GetMaxColumnCount() const;
    // The fewest letters that spell each of the words, in the order in which they first appear.
    [[nodiscard]] std::vector<std::string> GetWheelLetters() const;

    [[nodiscard]] LevelData Clone() const;

    std::vector<WordData> words;
    int level = 0;
    std::string backgroundId;
};

}  // namespace core
