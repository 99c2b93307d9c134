/*
 * Keeps a running count and sends it to the coin view after each change. Start adds one step
 * itself, so with a step of 50 the view opens at 50.
 */
#include "app/test_scene/WidgetControls.h"

namespace app {

void WidgetControls::Start() {
    _moreButton->OnClick(Life(), [this] { AddCoins(_step); });
    _fewerButton->OnClick(Life(), [this] { AddCoins(-_step); });
    _infoButton->OnClick(Life(), [this] { _infoView->SetActive(true); });
    AddCoins(_step);
}

void WidgetControls::AddCoins(int amount) {
    _coins += amount;
    _coinsView->SetCoinsTextValue(_coins);
}

}  // namespace app
