/*
 * Toggles the list of countries by signal: a tap fires the opposite of the animator's flag, and
 * the flag itself changes only in Callback, so a signal fired elsewhere keeps the buttons in step
 * too.
 */
#include "meta/bars/BottomLeftPanelView.h"

namespace meta {

void BottomLeftPanelView::Start() {
    for (const engine::Button* button : {_earthButton, _closeEarthMap}) {
        button->OnClick(Life(), [this] { OnClickEarthButton(); });
    }
    Signals().Subscribe<core::MapListCountriesPanelSignal>(
        Life(), [this](const core::MapListCountriesPanelSignal& signal) { Callback(signal); });
}

void BottomLeftPanelView::OnClickEarthButton() {
    // With the flag up this fires false, which closes the list; with it down, true.
    Signals().Fire(core::MapListCountriesPanelSignal{.isShowPanel = !_earthButtonAniamtor->Flag()});
}

void BottomLeftPanelView::Callback(const core::MapListCountriesPanelSignal& signal) {
    _earthButtonAniamtor->SetFlag(signal.isShowPanel);
    _closeEarthMap->SetActive(signal.isShowPanel);
}

}  // namespace meta
