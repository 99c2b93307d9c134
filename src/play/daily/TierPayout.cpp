#include "play/daily/TierPayout.h"

namespace play {

TierPayout::TierPayout(core::PlayerController& player) : _player(player) {
    // Any other change brings the backend's balance, and the reward with it.
    player.GetPlayerModel().GP().SubscribeToChanges(Life(), [this](int) { _held = 0; });
}

void TierPayout::HoldBack(int bookedBalance) {
    _held = std::max(0, bookedBalance - _player.GetGPValue());
}

void TierPayout::Pay(int amount) {
    const int paid = std::min(amount, _held);
    const int rest = _held - paid;
    _player.SetGPValue(_player.GetGPValue() + paid);
    _held = rest;
}

}  // namespace play
