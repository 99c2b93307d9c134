/*
 * Plays the daily challenge by taps and swipes, asking the game's services only where the bird is
 * and which words remain.
 */
#include "play/daily/SequenceOpenTargetManager.h"
#include "support/game/GameDriver.h"

namespace test {

void GameDriver::OpenDailyChallenge() {
    Tap("dailyChallenge");
    WaitForScene(core::Scene::DailyChallenge);
    Settle();
}

void GameDriver::CatchBirds(int count) {
    for (int caught = 0; caught < count; ++caught) {
        WaitForWheel();
        // Read afresh in every round, as a catch changes the board. Without a cell no word
        // matches, and the search ends in the exception below.
        const auto cell = Service<play::SequenceOpenTargetManager>().BirdCell();
        const auto& words = Service<play::BaseCrosswordManager>().CurrentLevelData().words;
        const auto underBird = std::ranges::find_if(
            words, [&](const core::WordData& word) { return cell && !word.IsOpened() && word.Covers(*cell); });
        if (underBird == words.end()) {
            throw std::runtime_error(fmt::format("No bird is left to catch after {}", caught));
        }
        Swipe(underBird->GetWord());
    }
}

void GameDriver::LeaveDailyChallenge() {
    // With the tiers on screen one step back is enough; otherwise it takes two.
    if (!IsShown("tiers")) {
        Tap("daily/back");
    }
    Tap("daily/back");
    WaitForScene(core::Scene::Level);
}

}  // namespace test
