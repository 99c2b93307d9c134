#include "play/daily/TierPayout.h"

#include "core/Money.h"
#include "core/player/BookedPrizes.h"

namespace play {

TierPayout::TierPayout(core::PlayerController& player, core::Client& client) : _player(player), _client(client) {}

void TierPayout::Settle() {
    if (std::exchange(_anyCharged, false)) {
        core::ReloadBalances(_client, _player);
    }
}

TierPayout::Charge TierPayout::Charged() {
    _anyCharged = true;
    return {.shown = _player.GetGPValue(), .paid = _paid};
}

// The tiers that the panel paid since the charge are in the balance that the prize is held against.
void TierPayout::Pay(int reward, const Charge& charged) {
    const int before = _player.GetGPValue();
    const int amount = std::max(reward, 0);
    const int heldAgainst = core::SaturatingAdd(charged.shown, core::SaturatingSubtract(_paid, charged.paid));
    core::AddBookedPrize(_player, {.currency = core::TypeCurrency::GP_CURRENCY,
                                   .amount = amount,
                                   .balance = core::SaturatingAdd(heldAgainst, amount)});
    _paid = core::SaturatingAdd(_paid, core::SaturatingSubtract(_player.GetGPValue(), before));
}

}  // namespace play
