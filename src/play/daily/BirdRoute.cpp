/*
 * Puts a level's words into a chain and finds the next closed cell along it. The constructor fixes
 * the order once, as pointers into the level's words, while the letters' state is read afresh at
 * each call, so nothing here needs updating when a word opens.
 */
#include "play/daily/BirdRoute.h"

#include <algorithm>

namespace play {
namespace {

using core::LetterModelData;
using core::WordData;

bool Cross(const WordData& word, const WordData& other) {
    return std::ranges::any_of(word.letters,
                               [&](const LetterModelData& letter) { return other.Covers(letter.Position()); });
}

}  // namespace

BirdRoute::BirdRoute(const core::LevelData& level) : _level(level) {
    std::vector<const WordData*> remaining;
    for (auto word = level.words.begin() + 1; word != level.words.end(); ++word) {
        remaining.push_back(&*word);
    }
    // The first word is not in the list and only seeds the chain. The erase after each round
    // removes the word just placed, and so ends the loop.
    for (const WordData* last = &level.words.front(); !remaining.empty(); std::erase(remaining, last)) {
        const auto crossing =
            std::ranges::find_if(remaining, [last](const WordData* word) { return Cross(*word, *last); });
        // With no crossing word left, the chain jumps to the first remaining one in level order.
        last = crossing == remaining.end() ? remaining.front() : *crossing;
        _sortedWords.push_back(last);
    }
}

std::optional<core::LetterPositionData> BirdRoute::NextPerch() const {
    for (const WordData* word : _sortedWords) {
        for (const LetterModelData& letter : word->letters) {
            if (IsClosed(letter.Position())) {
                return letter.Position();
            }
        }
    }
    return std::nullopt;
}

// Every word in the cell is asked, because one that has just been found has not yet opened those that cross it.
bool BirdRoute::IsClosed(core::LetterPositionData cell) const {
    const auto opensCell = [cell](const LetterModelData& letter) {
        return letter.Position() == cell && letter.state != core::LetterState::CLOSED;
    };
    // A cell that no word covers counts as closed too.
    return std::ranges::none_of(_level.words,
                                [&](const WordData& word) { return std::ranges::any_of(word.letters, opensCell); });
}

}  // namespace play
