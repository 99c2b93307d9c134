#pragma once

#include "bench/LiveGame.h"

// What a player does, in the steps that the benchmark needs.
namespace bench {

// Until the level's letters are at rest on the wheel and take the finger.
void WaitForWheel(LiveGame& game);
// Swipes one of the words that are left.
void SwipeNextWord(LiveGame& game);
// Swipes every word, and taps through the win and whatever follows it, until the next level is uncovered.
void PlayLevel(LiveGame& game);

// From a level. Returns once the map's list can be scrolled.
void GoToMap(LiveGame& game);
// Drags the list to its end and back to where it was.
void ScrollThroughMap(LiveGame& game);
// The name of the map's button for the level that the player is to play next.
std::string NextLevelButton(const LiveGame& game);

}  // namespace bench
