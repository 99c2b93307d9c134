/*
 * Gives the folder a guest token and then edits that guest's books through a backend server on the
 * same folder, so that a game started there finds an account with progress.
 */
#include "bench/SavedGame.h"

#include "backend/Server.h"
#include "core/login/LoginFlow.h"

namespace bench {
namespace {

constexpr int kLastTutorialStep = 5;
constexpr int kHearts = 900;

}  // namespace

SavedGame::SavedGame(int nextLevel) {
    engine::Preferences(Path()).SetInt(core::LoginFlow::GuestTokenKey, 1);

    backend::Server server({.dataDir = Path()});
    const int account = server.AccountOf({backend::Identity::Kind::Device, engine::Device(Path()).Id()});
    server.EditBooks(account, [nextLevel](backend::Books& books) {
        // Levels count from 1: a next level of 6 means 5 completed.
        books.levelsCompleted = nextLevel - 1;
        books.tutorialStep = kLastTutorialStep;
        books.balances.hearts = kHearts;
        books.today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        books.rewardCollectedToday = true;
    });
}

}  // namespace bench
