#include <gtest/gtest.h>

#include "core/levels/Symbols.h"
#include "play/level/CrosswordManager.h"
#include "support/game/GameDriver.h"

namespace {

using test::GameDriver;

// From its last word until the win's popup stands over the sky, a frame at a time, a level shows its solved board
// under its own title and nothing of the level that comes next, which is built only once the sky hides the board.
class Win : public testing::Test {
protected:
    // The board of the level as it is once solved, in the driver's rows: a closed cell may still be on its way.
    static std::vector<std::string> SolvedBoard(const core::LevelData& level) {
        std::vector<std::string> rows;
        for (const core::WordData& word : level.words) {
            for (const core::LetterModelData& letter : word.letters) {
                const auto rowIndex = static_cast<std::size_t>(letter.row);
                const auto columnIndex = static_cast<std::size_t>(letter.column);
                rows.resize(std::max(rows.size(), rowIndex + 1));
                std::string& row = rows[rowIndex];
                row.resize(std::max(row.size(), columnIndex + 1), ' ');
                row[columnIndex] = core::SymbolText(letter.symbol).front();
            }
        }
        std::erase(rows, "");
        return rows;
    }

    static bool CanBeOnItsWay(const std::vector<std::string>& shown, const std::vector<std::string>& solved) {
        return std::ranges::equal(shown, solved, [](const std::string& row, const std::string& solvedRow) {
            return std::ranges::equal(row, solvedRow, [](char cell, char letter) {
                return std::toupper(cell) == std::toupper(letter) || (cell == '_' && letter != ' ');
            });
        });
    }

    // Solves the level on the screen and watches its win until the popup can be left.
    void WatchTheWin() {
        auto& crossword = game.Service<play::CrosswordManager>();
        const int level = crossword.CurrentLevel();
        const std::string title = fmt::format("LEVEL {}", level);
        const std::string nextTitle = fmt::format("LEVEL {}", level + 1);
        const std::vector<std::string> solved = SolvedBoard(crossword.CurrentLevelData());
        const bool hinted = game.Sees("tutorialHint");
        SCOPED_TRACE(title);
        game.SolveLevel();

        int frame = 0;
        // The gift, when one is due, comes over the win before the player can leave it.
        for (; !game.CanTap("win/map") && !game.CanTap("gift/collect"); ++frame) {
            ASSERT_LT(frame, 20 * 60) << "The win popup never let the player go on";
            game.Wait(engine::Clock::kStep);
            const std::string when = fmt::format("{:.3f} s after the last word", frame / 60.0);
            const std::vector<std::string> seen = game.SeenTexts("level");
            ASSERT_EQ(std::ranges::count(seen, nextTitle), 0) << when;
            if (game.Sees("levelTitle")) {
                ASSERT_EQ(game.Text("levelTitle"), title) << when;
            }
            if (game.Sees("grid")) {
                ASSERT_TRUE(CanBeOnItsWay(game.Grid(), solved)) << when << ", the board reads\n"
                                                                << fmt::format("{}", fmt::join(game.Grid(), "\n"));
            }
            if (!hinted) {
                ASSERT_FALSE(game.Sees("tutorialHint")) << when;
            }
        }
        // It took frames, and the next level is there behind the sky.
        EXPECT_GT(frame, 60);
        EXPECT_FALSE(game.Sees("grid"));
        EXPECT_EQ(crossword.CurrentLevel(), level + 1);
        EXPECT_EQ(game.Text("levelTitle"), nextTitle);
    }

    GameDriver game;
};

TEST_F(Win, ANewcomersFirstWinsShowNothingOfTheNextLevelBeforeTheSkyCoversTheBoard) {
    game.LogInAsGuest();
    game.StartLevel(1);
    for (int level = 1; level <= 4 && !HasFailure(); ++level) {
        game.WaitForWheel();
        while (game.IsShown("boosterTutorial")) {
            game.Tap("tutorialButton");
            game.Wait(5s);
        }
        WatchTheWin();
        game.PlayOnToNextLevel();
    }
}

TEST_F(Win, AReplayShowsNothingOfTheNextLevelBeforeTheSkyCoversTheBoard) {
    game.ReturnToLevel(6);
    game.Tap("backToMap");
    game.WaitForScene(core::Scene::WorldMap);
    game.StartLevel(3);
    game.WaitForWheel();
    WatchTheWin();
}

}  // namespace
