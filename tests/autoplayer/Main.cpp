// autoplayer <data folder>: plays the game that is kept there, without a display, until it is killed. After every move
// it prints what the backend has answered so far: levels completed, open cells of the next one, genius points, coins.

#include <cstdio>

#include "play/level/BaseCrosswordManager.h"
#include "support/engine/Offscreen.h"
#include "support/game/GameDriver.h"

namespace {

using test::GameDriver;

// The first levels belong to the tutorials, and the very first starts afresh every time.
constexpr int kFirstLevel = 6;

int OpenCells(GameDriver& game) {
    const auto isLetter = [](char cell) { return cell != ' ' && cell != '_'; };
    int count = 0;
    for (const std::string& row : game.Grid()) {
        count += static_cast<int>(std::ranges::count_if(row, isLetter));
    }
    return count;
}

void Report(GameDriver& game, int openCells) {
    const core::PlayerController& player = game.Player();
    fmt::print("{} {} {} {}\n", player.GetLevel(), openCells, player.GetGPValue(), player.GetCoinsValue());
    std::fflush(stdout);
}

void PlayLevel(GameDriver& game) {
    auto& crossword = game.Service<play::BaseCrosswordManager>();
    // Until the letters have flown to their cells.
    for (game.Wait(3s); !crossword.CheckCompleteLevel(); game.Wait(3s)) {
        Report(game, OpenCells(game));
        if (engine::Random::Range(0, 4) == 0) {
            game.Tap("lightBulb");
        } else {
            game.Swipe(
                std::ranges::find(crossword.CurrentLevelData().words, false, &core::WordData::IsOpened)->GetWord());
        }
    }
    game.WaitForWin();
    Report(game, 0);
    game.PlayOnToNextLevel();
}

void Play(const std::filesystem::path& dataDir) {
    const bool isNew = std::filesystem::is_empty(dataDir);
    GameDriver game({.date = engine::Clock().UtcNow(),
                     .seed = std::random_device()(),
                     .rulesPatch = R"({"startingBalances": {"HEART_CURRENCY": 1000, "BOOSTER_LIGHT_BULB": 10000}})",
                     .dataDir = dataDir});
    isNew ? game.ReturnToLevel(kFirstLevel) : game.Launch();
    game.WaitForScene(core::Scene::Level);
    // It is offered again if midnight has passed.
    game.Wait(1s);
    if (game.IsShown("dailyBonus")) {
        game.Tap("dailyBonus/close");
    }
    while (true) {
        PlayLevel(game);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const test::Offscreen offscreen(argc, argv);
    try {
        Play(QCoreApplication::arguments().value(1).toStdString());
    } catch (const std::exception& error) {
        fmt::print(stderr, "autoplayer: {}\n", error.what());
    }
    return EXIT_FAILURE;
}
