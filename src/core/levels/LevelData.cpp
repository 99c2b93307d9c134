/*
 * Keeps the state of one crossword: finds words by text and letters by cell, opens them, and tells
 * when nothing is left to find. A cell where words cross is held as a separate letter in each of
 * them, with its own state. CheckWord therefore opens the letters of one word only, while
 * ChangeLetterState carries a state over to the other words through that cell. A word whose last
 * closed letter is opened that way counts as opened without its handlers being called, and
 * CheckCompleteOtherWords then passes it over.
 */
#include "core/levels/LevelData.h"

#include <algorithm>
#include <stdexcept>

namespace core {
namespace {

const WordData* FindWord(const std::vector<WordData>& words, std::string_view text) {
    const auto found =
        std::ranges::find_if(words, [&](const WordData& word) { return word.MatchesIgnoringCase(text); });
    return found == words.end() ? nullptr : &*found;
}

LevelData::ClosedLetter FindClosedLetter(std::vector<WordData>& words, LetterPositionData cell) {
    for (WordData& word : words) {
        for (LetterModelData& letter : word.letters) {
            // Open letters are passed over, so where one crossing word is opened and the other is
            // not, the search goes on to the copy that is still closed.
            if (letter.state == LetterState::CLOSED && letter.Position() == cell) {
                return {.letter = &letter, .word = &word};
            }
        }
    }
    return {};
}

int LargestIndex(const std::vector<WordData>& words, int LetterModelData::* coordinate) {
    int largest = 0;
    for (const WordData& word : words) {
        for (const LetterModelData& letter : word.letters) {
            largest = std::max(largest, letter.*coordinate);
        }
    }
    return largest;
}

}  // namespace

WordData* LevelData::CheckWord(std::string_view value, bool isSaved) {
    for (WordData& word : words) {
        // Skipping opened words lets a second word with the same text be found in its turn.
        if (!word.IsOpened() && word.MatchesIgnoringCase(value)) {
            // Set before SetOpened, because the handlers run inside that call and may ask
            // IsSavedWord.
            word.SetSavedWord(isSaved);
            word.SetOpened();
            return &word;
        }
    }
    return nullptr;
}

bool LevelData::ContainsInCurrentLevel(std::string_view value) const {
    return FindWord(words, value) != nullptr;
}

std::vector<LetterPositionData> LevelData::GetLettersPosition(std::string_view text) const {
    std::vector<LetterPositionData> cells;
    if (const WordData* word = FindWord(words, text)) {
        std::ranges::transform(word->letters, std::back_inserter(cells), &LetterModelData::Position);
    }
    return cells;
}

WordData* LevelData::GetRandomWord(const IndexPicker& pickIndex) {
    std::vector<WordData*> closed;
    for (WordData& word : words) {
        if (!word.IsOpened()) {
            closed.push_back(&word);
        }
    }
    // The picker is called only with a count of at least 1, and at() throws std::out_of_range if
    // it answers outside the list.
    return closed.empty() ? nullptr : closed.at(pickIndex(static_cast<int>(closed.size())));
}

LevelData::ClosedLetter LevelData::GetTargetLetter(LetterPositionData cell) {
    if (IsComplete()) {
        throw std::logic_error("[LevelData] Level not have closed words");
    }
    return FindClosedLetter(words, cell);
}

LetterModelData* LevelData::GetLetter(LetterPositionData cell) {
    return FindClosedLetter(words, cell).letter;
}

void LevelData::ChangeLetterState(const LetterModelData& letter, LetterState state) {
    for (WordData& word : words) {
        // A word with no closed letter keeps its state, so passing CLOSED here cannot close a
        // found word again.
        if (word.IsOpened()) {
            continue;
        }
        for (LetterModelData& other : word.letters) {
            if (other.Position() == letter.Position()) {
                other.state = state;
            }
        }
    }
}

void LevelData::ChangeLettersState(const WordData& word, LetterState letterState) {
    for (const LetterModelData& letter : word.letters) {
        ChangeLetterState(letter, letterState);
    }
}

int LevelData::CheckCompleteOtherWords() {
    const auto liesInFoundWord = [this](const LetterModelData& letter) {
        return std::ranges::any_of(
            words, [&](const WordData& word) { return word.IsOpened() && word.Covers(letter.Position()); });
    };
    int letterCount = 0;
    for (WordData& word : words) {
        // One pass is enough: a word opened here has all its cells in found words already, so it
        // adds no cell that could complete an earlier one. Handlers run inside the loop and must
        // not add or remove words.
        if (!word.IsOpened() && std::ranges::all_of(word.letters, liesInFoundWord)) {
            // Counts letters and not cells, so two words of three letters that cross give 6.
            letterCount += static_cast<int>(word.letters.size());
            word.SetOpened();
        }
    }
    return letterCount;
}

bool LevelData::IsComplete() const {
    // Also true for a level with no words, which ReadLevel relies on to refuse one.
    return std::ranges::all_of(words, &WordData::IsOpened);
}

int LevelData::GetMaxRowCount() const {
    return LargestIndex(words, &LetterModelData::row);
}

int LevelData::GetMaxColumnCount() const {
    return LargestIndex(words, &LetterModelData::column);
}

std::vector<std::string> LevelData::GetWheelLetters() const {
    std::vector<std::string> wheel;
    for (const WordData& word : words) {
        for (const LetterModelData& letter : word.letters) {
            const std::string text = letter.Text();
            const auto needed = std::ranges::count(word.letters, letter.symbol, &LetterModelData::symbol);
            // Only the shortfall is added, next to its equals. ANNA on an empty wheel gives A A N
            // N; BANANA then adds B at the end and a third A in front, for A A A N N B.
            if (const auto missing = needed - std::ranges::count(wheel, text); missing > 0) {
                wheel.insert(std::ranges::find(wheel, text), missing, text);
            }
        }
    }
    return wheel;
}

LevelData LevelData::Clone() const {
    // Words cannot be copied, so the copy starts without them and takes a clone of each. Letter
    // states come along, but handlers and the saved mark do not.
    LevelData copy{.level = level, .backgroundId = backgroundId};
    std::ranges::transform(words, std::back_inserter(copy.words), &WordData::Clone);
    return copy;
}

}  // namespace core
