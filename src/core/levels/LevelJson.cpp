/*
 * Turns a row of level data into a LevelData and a level back into JSON. Reading goes from level
 * to word to letter and reports a mistake through the row where it was found. One map of cells is
 * shared by all words of a level, so that crossing words are held to the same letter. Writing
 * includes the letter states, so the text carries the progress too.
 */
#include "core/levels/LevelJson.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/levels/Symbols.h"

namespace core {
namespace {

// Far beyond any grid that fits a phone, but it keeps a slip of the finger from asking for millions of cells.
constexpr int kLargestIndex = 63;

using Cells = std::map<LetterPositionData, char16_t>;

LetterModelData ReadLetter(const DataRow& row) {
    const auto symbols = ToSymbols(row.Text("symbol"));
    // The size check also guards the call to front() below, which needs a symbol to be there.
    if (!symbols || symbols->size() != 1) {
        row.Fail("\"symbol\" must be exactly one character");
    }
    const int state = row.Integer("state", static_cast<int>(LetterState::CLOSED), static_cast<int>(LetterState::OPEN));
    return {.column = row.Integer("column", 0, kLargestIndex),
            .row = row.Integer("row", 0, kLargestIndex),
            .state = static_cast<LetterState>(state),
            .symbol = symbols->front()};
}

WordData ReadWord(const DataRow& row, Cells& cells) {
    WordData word;
    for (const DataRow& letterRow : row.Rows("letters")) {
        const LetterModelData& letter = word.letters.emplace_back(ReadLetter(letterRow));
        // try_emplace keeps the symbol that came first. A new cell is compared with its own letter
        // and passes; if an earlier word put C there, a T now fails, while a small c is accepted.
        const char16_t inCell = cells.try_emplace(letter.Position(), letter.symbol).first->second;
        if (!SameIgnoringCase(inCell, letter.symbol)) {
            letterRow.Fail(fmt::format("the cell already holds {}", SymbolText(inCell)));
        }
    }
    if (word.letters.empty()) {
        row.Fail("a word needs letters");
    }
    return word;
}

}  // namespace

LevelData ReadLevel(const DataRow& row) {
    LevelData level{.level = row.Integer("level", 1)};
    if (row.Has("backgroundId")) {
        level.backgroundId = row.Text("backgroundId");
    }
    Cells cells;
    for (const DataRow& wordRow : row.Rows("words")) {
        level.words.push_back(ReadWord(wordRow, cells));
    }
    // Catches both a level without words and one whose letters are all open from the start.
    if (level.IsComplete()) {
        row.Fail("a level needs a word to find");
    }
    return level;
}

std::string WriteLevel(const LevelData& level) {
    using Json = nlohmann::ordered_json;
    // An explicit array, because a default Json value is null and an empty level would be written
    // as null instead of [].
    Json words = Json::array();
    for (const WordData& word : level.words) {
        Json letters = Json::array();
        for (const LetterModelData& letter : word.letters) {
            letters.push_back(
                {{"column", letter.column}, {"row", letter.row}, {"state", letter.state}, {"symbol", letter.Text()}});
        }
        words.push_back({{"letters", std::move(letters)}});
    }
    // The ordered type keeps the keys as listed and dump() adds no blanks, so the text begins with
    // the opening that LevelList recognises without a parse. Keep "level" first.
    return Json{{"level", level.level}, {"backgroundId", level.backgroundId}, {"words", std::move(words)}}.dump();
}

}  // namespace core
