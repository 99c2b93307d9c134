/*
 * Keeps a label in step with the player's coin balance by holding a subscription to it while the
 * component is enabled.
 */
#pragma once

#include "core/player/PlayerController.h"
#include "engine/Engine.h"

namespace meta {

// The player's coins above the store and the bank.
class CoinBalanceDisplay : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* coinsText MEMBER _coinsText REQUIRED)

protected:
    void OnEnable() override {
        // The subscription is renewed on each enable, so nothing writes to the label in between.
        _player->GetPlayerModel().Coins().Subscribe(WhileEnabled(),
                                                    [this](int coins) { _coinsText->SetText(std::to_string(coins)); });
    }

private:
    engine::Injected<core::PlayerController> _player{this};
    engine::Label* _coinsText = nullptr;
};

}  // namespace meta
