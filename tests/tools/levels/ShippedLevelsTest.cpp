/*
 * Checks the level files in the data directory against the rules of the game and against the
 * generator that makes them. Each level is turned into a grid of cells, from which the helpers
 * judge its runs, connection, compactness and centring, while its wheel is compared with its words
 * as sorted letters. The vocabulary used for the check is the one the generator works from, so a
 * change to the word lists can fail these tests until the files are made again.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "common/Files.h"
#include "core/levels/LevelList.h"
#include "levels/LevelGenerator.h"

namespace tools {
namespace {

using Cell = core::LetterPositionData;
using Grid = std::map<Cell, char>;
using testing::AllOf;
using testing::Ge;
using testing::Le;

const std::filesystem::path kRoot = QUILLORY_SOURCE_DIR;

std::string Shipped(const std::string& name) {
    return ReadFile(kRoot / "data" / name);
}

std::vector<core::LevelData> ShippedLevels(const std::string& name) {
    const core::LevelList list(Shipped(name), name);
    std::vector<core::LevelData> levels;
    // Levels are numbered from 1, so the last number is the count itself.
    for (int number = 1; number <= list.Count(); ++number) {
        levels.push_back(list.Level(number));
    }
    return levels;
}

Vocabulary ShippedVocabulary() {
    return {Vocabulary::kInstalledScowl, kRoot / "tools/levels"};
}

// Crossing words share a cell, which is stored once. The map is ordered by cell, and callers rely
// on its first entry lying in the top row.
Grid GridOf(const core::LevelData& level) {
    Grid grid;
    for (const core::WordData& word : level.words) {
        for (const core::LetterModelData& letter : word.letters) {
            grid[letter.Position()] = static_cast<char>(letter.symbol);
        }
    }
    return grid;
}

// The cells of every run of two or more letters, across and down.
std::multiset<std::vector<Cell>> RunsOf(const Grid& grid) {
    std::multiset<std::vector<Cell>> runs;
    for (const auto& [start, letter] : grid) {
        for (const Cell step : {Cell{0, 1}, Cell{1, 0}}) {
            std::vector<Cell> run;
            for (Cell cell = start; grid.contains(cell); cell = {cell.row + step.row, cell.column + step.column}) {
                run.push_back(cell);
            }
            // A run counts only from its first cell, where nothing stands before it. Otherwise CAT
            // would also yield AT.
            if (run.size() > 1 && !grid.contains({start.row - step.row, start.column - step.column})) {
                runs.insert(run);
            }
        }
    }
    return runs;
}

// A flood fill that uses the erasing itself as its mark: a cell that is gone or was never there
// ends the recursion, and whatever remains was not connected to the start.
void EraseConnected(Grid& grid, Cell cell) {
    if (grid.erase(cell) > 0) {
        for (const Cell step : {Cell{0, 1}, Cell{1, 0}, Cell{0, -1}, Cell{-1, 0}}) {
            EraseConnected(grid, {cell.row + step.row, cell.column + step.column});
        }
    }
}

std::string SortedWheel(const core::LevelData& level) {
    std::string letters;
    for (const std::string& letter : level.GetWheelLetters()) {
        letters += letter;
    }
    std::ranges::sort(letters);
    return letters;
}

// Every run in the grid must be one of the words and every word a run, so two words that merely
// touch and form a stray third fail here. Multisets also catch two words laid on the same cells.
void ExpectOneCrossword(const core::LevelData& level) {
    std::multiset<std::vector<Cell>> wordCells;
    for (const core::WordData& word : level.words) {
        wordCells.insert(level.GetLettersPosition(word.GetWord()));
    }
    Grid grid = GridOf(level);
    EXPECT_EQ(RunsOf(grid), wordCells);
    // Needs at least one letter in the grid, since the fill starts from its first cell.
    EraseConnected(grid, grid.begin()->first);
    EXPECT_TRUE(grid.empty());
}

// The two maxima serve as the last row and column in use, counted from 0. With last row 6 and last
// column 8 the square ends at 8, so two rows are free below and the top row may be 1 to 3, while
// the left column must be 0.
void ExpectCompactAndCentred(const core::LevelData& level) {
    const Grid grid = GridOf(level);
    const int last = std::max(level.GetMaxRowCount(), level.GetMaxColumnCount());
    const int top = grid.begin()->first.row;
    const int left =
        std::ranges::min_element(grid, {}, [](const auto& entry) { return entry.first.column; })->first.column;
    EXPECT_LT(last, 10);
    EXPECT_EQ(std::min(top, left), 0);
    EXPECT_LE(std::abs(top - (last - level.GetMaxRowCount())), 1);
    EXPECT_LE(std::abs(left - (last - level.GetMaxColumnCount())), 1);
    // Letters must fill at least a third of the box around them: rows 2 to 6 by columns 0 to 8
    // make 45 cells, so 15 letters are enough.
    EXPECT_GE(std::ssize(grid) * 3, (level.GetMaxRowCount() - top + 1) * (level.GetMaxColumnCount() - left + 1));
}

void ExpectWordsFitTheWheel(const core::LevelData& level, const std::set<std::string>& allowed) {
    const std::string wheel = SortedWheel(level);
    std::size_t longest = 0;
    for (const core::WordData& word : level.words) {
        std::string text = word.GetWord();
        EXPECT_TRUE(allowed.contains(text)) << text;
        std::ranges::sort(text);
        // Both sides are sorted, as includes requires, and repeats count: APPLE needs a wheel with
        // two Ps.
        EXPECT_TRUE(std::ranges::includes(wheel, text));
        EXPECT_GE(text.size(), 3);
        longest = std::max(longest, text.size());
    }
    // With every word spelled from the wheel, equal length means that the longest one uses all its
    // letters.
    EXPECT_EQ(longest, wheel.size());
}

TEST(ShippedLevels, EveryLevelIsOneCompactCrosswordOfKnownWordsThatItsWheelSpells) {
    const Vocabulary vocabulary = ShippedVocabulary();
    std::set<std::string> allowed;
    for (Vocabulary::Word word : vocabulary.Words()) {
        // The vocabulary is in lower case and the levels are in capitals.
        std::ranges::transform(word.text, word.text.begin(), toupper);
        allowed.insert(word.text);
    }
    for (const std::string name : {"levels.json", "daily_challenge.json"}) {
        for (const core::LevelData& level : ShippedLevels(name)) {
            SCOPED_TRACE(name + ", level " + std::to_string(level.level));
            ExpectOneCrossword(level);
            ExpectCompactAndCentred(level);
            ExpectWordsFitTheWheel(level, allowed);
        }
    }
}

TEST(ShippedLevels, ClassicLevelsGrowHarderAndNeverShareTheirLetters) {
    const auto levels = ShippedLevels("levels.json");
    std::set<std::set<char>> letterSets;
    for (const core::LevelData& level : levels) {
        EXPECT_THAT(SortedWheel(level).size(), AllOf(Ge(3), Le(7))) << level.level;
        const std::string wheel = SortedWheel(level);
        // Sets ignore repeats, so wheels of OPT and OOPT count as the same letters and the second
        // would fail.
        EXPECT_TRUE(letterSets.emplace(wheel.begin(), wheel.end()).second) << level.level;
    }
    EXPECT_EQ(levels.front().words.size(), 2);
    EXPECT_EQ(SortedWheel(levels.front()).size(), 3);
    EXPECT_GE(levels.back().words.size(), 10);
    EXPECT_EQ(SortedWheel(levels.back()).size(), 7);
}

TEST(ShippedLevels, ThereIsALevelForEveryPlaceOnTheMap) {
    const auto map = nlohmann::json::parse(Shipped("map.json"));
    // Adds up the levels of all cities; the highest level number must equal that sum, with none
    // missing or left over.
    int places = 0;
    for (const auto& country : map.at("CountryModels")) {
        for (const auto& city : country.at("cityModels")) {
            places += city.at("LevelsCount").get<int>();
        }
    }
    EXPECT_EQ(core::LevelList(Shipped("levels.json"), "levels.json").GetMaxLevelNumber(), places);
}

TEST(ShippedLevels, EveryDateHasADailyLevelOfEightWordsOrMore) {
    const auto levels = ShippedLevels("daily_challenge.json");
    // Every month has 31 levels whatever its length, which makes 372.
    EXPECT_EQ(levels.size(), 31 * 12);
    for (const core::LevelData& level : levels) {
        EXPECT_GE(level.words.size(), 8) << level.level;
        EXPECT_LE(SortedWheel(level).size(), 8) << level.level;
    }
}

TEST(ShippedLevels, TheGeneratorMakesThemAgainByteForByte) {
    const Vocabulary vocabulary = ShippedVocabulary();
    LevelGenerator generator(vocabulary);
    const auto quiet = [](int, int) {};
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole files.
    EXPECT_TRUE(generator.MakeFile(ClassicPlan(), quiet) == Shipped("levels.json"));
    EXPECT_TRUE(generator.MakeFile(DailyPlan(), quiet) == Shipped("daily_challenge.json"));
}

TEST(Vocabulary, LeavesOutPluralsNamesAndObscureOrCrudeWords) {
    const Vocabulary vocabulary = ShippedVocabulary();
    const auto knows = [&](const std::string& text) {
        // Exactly one match is asked for, so a word listed twice fails as well.
        return std::ranges::count(vocabulary.Words(), text, &Vocabulary::Word::text) == 1;
    };
    for (const char* word : {"cat", "glass", "pear"}) {
        EXPECT_TRUE(knows(word)) << word;
    }
    for (const char* word : {"cats", "boxes", "cities", "paris", "mien", "crap", "at"}) {
        EXPECT_FALSE(knows(word)) << word;
    }
}

}  // namespace
}  // namespace tools
