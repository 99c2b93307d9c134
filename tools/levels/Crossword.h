#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/levels/LevelData.h"

namespace tools {

// A grid under construction. It only takes a word that leaves it one connected crossword, in which
// every run of letters is a word and no word is given away whole by those that cross it.
class Crossword {
public:
    static constexpr int kLargestSide = 10;

    struct Placement {
        std::string word;
        core::LetterPositionData start;
        bool across = true;

        // Also answers for the cells before and after the word.
        [[nodiscard]] core::LetterPositionData Cell(int index) const;
        [[nodiscard]] int Length() const { return static_cast<int>(word.size()); }
    };

    Crossword(std::string firstWord, bool across);

    // Every place for the word that keeps the grid within `side` cells each way, which is at most kLargestSide.
    [[nodiscard]] std::vector<Placement> PlacesFor(const std::string& word, int side) const;
    void Add(const Placement& placement);

    // Grows with the size of the grid and falls with its crossings; the second tells what it would become.
    [[nodiscard]] int Sprawl() const;
    [[nodiscard]] int SprawlWith(const Placement& placement) const;
    [[nodiscard]] int WordCount() const { return static_cast<int>(_placements.size()); }
    [[nodiscard]] std::vector<std::string> Words() const;

    // The level in capitals, centred in its square.
    [[nodiscard]] core::LevelData ToLevel(int number) const;

private:
    // Room for the grid to grow either way from the middle, and for a look beyond its edge.
    static constexpr int kBoardSide = 2 * kLargestSide + 1;

    struct Square {
        char letter = 0;
        bool across = false;
        bool down = false;
    };

    struct Bounds {
        int top = kLargestSide;
        int left = kLargestSide;
        int bottom = kLargestSide;
        int right = kLargestSide;

        [[nodiscard]] Bounds With(const Placement& placement) const;
        [[nodiscard]] int Width() const { return right - left + 1; }
        [[nodiscard]] int Height() const { return bottom - top + 1; }
        [[nodiscard]] int Side() const { return std::max(Width(), Height()); }
        [[nodiscard]] int Sprawl(int crossings) const;
    };

    [[nodiscard]] const Square& At(core::LetterPositionData cell) const { return _board[cell.row][cell.column]; }
    [[nodiscard]] bool Fits(const Placement& placement) const;
    [[nodiscard]] bool GivesAwayAWord(const Placement& placement) const;
    [[nodiscard]] int CrossingsOf(const Placement& placement) const;

    std::array<std::array<Square, kBoardSide>, kBoardSide> _board{};
    std::vector<Placement> _placements;
    Bounds _bounds;
    int _crossings = 0;
};

}  // namespace tools
