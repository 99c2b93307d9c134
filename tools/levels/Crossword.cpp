/*
 * Builds a crossword word by word on a fixed board, starting from its middle. PlacesFor lists the
 * places where a word would cross one already there, SprawlWith prices such a place without
 * touching the grid, and Add writes the chosen one. Add checks nothing itself, so the place of a
 * later word must come from PlacesFor on the same state of the grid. The board, the bounds and the
 * count of crossings change together in Add, and ToLevel finally shifts the cells from the board
 * into the level's own square.
 */
#include "levels/Crossword.h"

namespace tools {
namespace {

// The screen shows a square, so its side decides how large the letters are drawn.
constexpr int kSideCost = 12;
constexpr int kLopsidedCost = 3;
constexpr int kCrossingGain = 10;

using Cell = core::LetterPositionData;

// A placement is one cell thick, so testing its bounding box is exact.
bool Covers(const Crossword::Placement& placement, Cell cell) {
    const Cell end = placement.Cell(placement.Length() - 1);
    return cell.row >= placement.start.row && cell.row <= end.row && cell.column >= placement.start.column &&
           cell.column <= end.column;
}

}  // namespace

// PlacesFor relies on negative indices to walk back from a crossing to the start of a word.
Cell Crossword::Placement::Cell(int index) const {
    return {.row = start.row + (across ? 0 : index), .column = start.column + (across ? index : 0)};
}

Crossword::Bounds Crossword::Bounds::With(const Placement& placement) const {
    const Cell end = placement.Cell(placement.Length() - 1);
    return {.top = std::min(top, placement.start.row),
            .left = std::min(left, placement.start.column),
            .bottom = std::max(bottom, end.row),
            .right = std::max(right, end.column)};
}

// A grid 6 wide and 4 high with 3 crossings costs 12 * 6 + 24 + 3 * 2 - 10 * 3 = 72.
int Crossword::Bounds::Sprawl(int crossings) const {
    return kSideCost * Side() + Width() * Height() + kLopsidedCost * std::abs(Width() - Height()) -
           kCrossingGain * crossings;
}

Crossword::Crossword(std::string firstWord, bool across) {
    // From cell 10, 10 a grid of at most 10 cells each way stays within rows and columns 1 to 19,
    // so a look one cell further still lands on the board of 21.
    Add({.word = std::move(firstWord), .start = {kLargestSide, kLargestSide}, .across = across});
}

std::vector<Crossword::Placement> Crossword::PlacesFor(const std::string& word, int side) const {
    std::vector<Placement> places;
    for (const Placement& placed : _placements) {
        for (int theirs = 0; theirs < placed.Length(); ++theirs) {
            const char letter = placed.word[theirs];
            for (auto ours = word.find(letter); ours != std::string::npos; ours = word.find(letter, ours + 1)) {
                Placement place{.word = word, .start = placed.Cell(theirs), .across = !placed.across};
                // The start was the crossing cell and now moves back by the letters before it. If
                // the third letter of a downward word crosses at row 10, the word starts at row 8.
                place.start = place.Cell(-static_cast<int>(ours));
                // The size is tested first, since the other two index the board unchecked. A word
                // that crosses two others is found from each of them, so the list may hold the
                // same place twice.
                if (_bounds.With(place).Side() <= side && Fits(place) && !GivesAwayAWord(place)) {
                    places.push_back(std::move(place));
                }
            }
        }
    }
    return places;
}

void Crossword::Add(const Placement& placement) {
    // Counted before the letters are written; afterwards every cell of the word would count as a
    // crossing.
    _crossings += CrossingsOf(placement);
    for (int index = 0; index < placement.Length(); ++index) {
        const Cell cell = placement.Cell(index);
        Square& square = _board[cell.row][cell.column];
        square.letter = placement.word[index];
        (placement.across ? square.across : square.down) = true;
    }
    _bounds = _bounds.With(placement);
    _placements.push_back(placement);
}

int Crossword::Sprawl() const {
    return _bounds.Sprawl(_crossings);
}

int Crossword::SprawlWith(const Placement& placement) const {
    return _bounds.With(placement).Sprawl(_crossings + CrossingsOf(placement));
}

std::vector<std::string> Crossword::Words() const {
    std::vector<std::string> words;
    // In the order of adding, so the first word is at the front, where LevelGenerator::Remember
    // expects it.
    std::ranges::transform(_placements, std::back_inserter(words), &Placement::word);
    return words;
}

core::LevelData Crossword::ToLevel(int number) const {
    // An odd spare row is left at the bottom. For rows 9 to 12 in a square of side 6 the shift is
    // (6 - 4) / 2 - 9 = -8, so row 9 becomes row 1.
    const int rowShift = (_bounds.Side() - _bounds.Height()) / 2 - _bounds.top;
    const int columnShift = (_bounds.Side() - _bounds.Width()) / 2 - _bounds.left;
    core::LevelData level{.level = number};
    for (const Placement& placement : _placements) {
        core::WordData& word = level.words.emplace_back();
        for (int index = 0; index < placement.Length(); ++index) {
            const Cell cell = placement.Cell(index);
            word.letters.push_back({.column = cell.column + columnShift,
                                    .row = cell.row + rowShift,
                                    .symbol = static_cast<char16_t>(placement.word[index] - 'a' + 'A')});
        }
    }
    return level;
}

bool Crossword::Fits(const Placement& placement) const {
    // A letter right before or after would make the run longer than the word.
    if (At(placement.Cell(-1)).letter != 0 || At(placement.Cell(placement.Length())).letter != 0) {
        return false;
    }
    for (int index = 0; index < placement.Length(); ++index) {
        // Carries no word; it only names the neighbours on both sides of the cell.
        const Placement sideways{.start = placement.Cell(index), .across = !placement.across};
        const Square& square = At(sideways.start);
        const bool standsFree =
            square.letter == 0 && At(sideways.Cell(-1)).letter == 0 && At(sideways.Cell(1)).letter == 0;
        // A crossed letter may have neighbours at its sides, for they belong to the word it
        // crosses. A word in the same direction is refused, or one could overlay another.
        const bool crosses =
            square.letter == placement.word[index] && !(placement.across ? square.across : square.down);
        if (!standsFree && !crosses) {
            return false;
        }
    }
    return true;
}

bool Crossword::GivesAwayAWord(const Placement& placement) const {
    const auto keepsACellOfItsOwn = [&](const Placement& placed) {
        for (int index = 0; index < placed.Length(); ++index) {
            const Cell cell = placed.Cell(index);
            // A cell is a word's own while just one direction runs through it. With the c and t of
            // cat already crossed, a word through its a is refused.
            if (At(cell).across != At(cell).down && !Covers(placement, cell)) {
                return true;
            }
        }
        return false;
    };
    // The new word must also bring at least one letter that is not there yet.
    return CrossingsOf(placement) == placement.Length() || !std::ranges::all_of(_placements, keepsACellOfItsOwn);
}

int Crossword::CrossingsOf(const Placement& placement) const {
    int crossings = 0;
    for (int index = 0; index < placement.Length(); ++index) {
        crossings += At(placement.Cell(index)).letter != 0 ? 1 : 0;
    }
    return crossings;
}

}  // namespace tools
