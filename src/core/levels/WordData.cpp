/*
 * Answers questions about one word from its letters and opens it. Whether it is opened is worked
 * out from the letter states each time, so a change made to a letter directly counts at once.
 */
#include "core/levels/WordData.h"

#include <algorithm>

#include "core/levels/Symbols.h"

namespace core {

std::string WordData::GetWord() const {
    std::string text;
    for (const LetterModelData& letter : letters) {
        text += letter.Text();
    }
    return text;
}

bool WordData::MatchesIgnoringCase(std::string_view text) const {
    const auto symbols = ToSymbols(text);
    // Lengths must agree too, and text that ToSymbols refuses matches no word.
    return symbols && std::ranges::equal(letters, *symbols, SameIgnoringCase, &LetterModelData::symbol);
}

bool WordData::Covers(LetterPositionData cell) const {
    return std::ranges::find(letters, cell, &LetterModelData::Position) != letters.end();
}

bool WordData::IsOpened() const {
    return std::ranges::find(letters, LetterState::CLOSED, &LetterModelData::state) == letters.end();
}

void WordData::SetOpened() {
    // All letters are open before the first handler runs, so handlers see IsOpened as true.
    for (LetterModelData& letter : letters) {
        letter.state = LetterState::OPEN;
    }
    // A handler may subscribe another, so the walk is over a copy.
    for (const Handler& handler : std::vector(_handlers)) {
        handler(*this);
    }
}

}  // namespace core
