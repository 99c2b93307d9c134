#include "play/daily/TierPayout.h"

#include "core/Money.h"
#include "core/player/BookedPrizes.h"

namespace play {

TierPayout::TierPayout(core::PlayerController& player, core::Client& client) : _player(player), _client(client) {
    player.GetPlayerModel().GP().SubscribeToChanges(Life(), [this](int) {
        if (!_paying) {
            ++_changesFromBackend;
        }
    });
}

void TierPayout::Settle() {
    if (std::exchange(_anyCharged, false)) {
        core::ReloadBalances(_client, _player);
    }
}

int TierPayout::Charged() {
    _anyCharged = true;
    return _changesFromBackend;
}

int TierPayout::Pay(int reward, int chargedAt) {
    if (reward <= 0 || chargedAt != _changesFromBackend) {
        return 0;
    }
    const int before = _player.GetGPValue();
    const int after = core::SaturatingAdd(before, reward);
    _paying = true;
    _player.SetGPValue(after);
    _paying = false;
    return after - before;
}

}  // namespace play
