#pragma once

#include <compare>
#include <string>

namespace core {

// The model only knows CLOSED and OPEN; the later values tell the grid how a cell opens.
enum class LetterState {
    EMPTY = -1,
    CLOSED,
    OPEN,
    OPEN_MAGIC_WAND,
    OPEN_LIGHT_BULB,
    OPEN_TARGET,
    OPEN_SAVED,
};

// A cell of the grid, counted from 0 at the top left.
struct LetterPositionData {
    int row = 0;
    int column = 0;

    auto operator<=>(const LetterPositionData&) const = default;
};

// One letter of one word. Where words cross, each has its own letter in the shared cell.
struct LetterModelData {
    int column = 0;
    int row = 0;
    LetterState state = LetterState::CLOSED;
    char16_t symbol = 0;

    [[nodiscard]] char16_t GetSymbol() const { return symbol; }
    // The symbol in UTF-8.
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] LetterPositionData Position() const { return {.row = row, .column = column}; }
    [[nodiscard]] LetterModelData Clone() const { return *this; }

    bool operator==(const LetterModelData&) const = default;
};

}  // namespace core
