#pragma once

#include "core/player/PlayerController.h"

namespace core {

// Zero for a currency that the game does not keep.
int BalanceOf(const PlayerController& player, TypeCurrency currency);

// Shows a prize that the backend has booked already, so nothing is sent. Cash is never added this way.
void AddBookedPrize(PlayerController& player, TypeCurrency currency, int amount);

}  // namespace core
