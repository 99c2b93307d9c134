#pragma once

#include "support/game/GameDriver.h"

// What a player does in the store, with rewarded videos and with the daily rewards.
namespace test {

// The balances that the game shows, in the form of the backend's books.
backend::Balances ShownBalances(GameDriver& game);

// Scrolls the store to the pack and taps it.
void TapPack(GameDriver& game, const std::string& pack);
// The same, and pays.
void BuyPack(GameDriver& game, const std::string& pack);

void WatchVideo(GameDriver& game);
void AbandonVideo(GameDriver& game);

// Loads the reward table and the progress, as the level screen does, and shows the calendar.
void OpenDailyBonus(GameDriver& game);

// Puts the bank's four doors over the present scene.
void PlaceBankDoors(GameDriver& game);

}  // namespace test
