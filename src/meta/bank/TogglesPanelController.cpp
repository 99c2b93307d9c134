/*
 * Maps the four tab buttons to their tabs and keeps the tab bar in step with the chosen one.
 * OnPicked does the binding for both the tab bar, which switches tabs, and the entrance, which
 * opens the bank. In the tab bar each choice goes through Choose, which tells every tab's callback
 * whether it is the chosen one.
 */
#include "meta/bank/TogglesPanelController.h"

namespace meta {
namespace {

constexpr double kChosenScale = 1.2;

const std::function<void(bool)>& CallbackOf(const TogglesPanelModel& model, BankPanelNames tab) {
    using enum BankPanelNames;
    switch (tab) {
        case COINS_PANEL: return model.coinsToggleCallback;
        case OFFERWALL_PANEL: return model.offerwallCallback;
        case DAILY_PANEL: return model.dailyCallback;
        case CASHOUT_PANEL: break;
    }
    // Cash-out leaves the switch to end here, so the function returns a callback whatever the
    // value.
    return model.cashOutCallback;
}

}  // namespace

std::array<std::pair<BankPanelNames, engine::Button*>, 4> BankTabButtons::Toggles() const {
    using enum BankPanelNames;
    return {{{COINS_PANEL, _coinToggle},
             {OFFERWALL_PANEL, _offerwallToggle},
             {DAILY_PANEL, _dailyToggle},
             {CASHOUT_PANEL, _cashOutToggle}}};
}

void BankTabButtons::OnPicked(const engine::LifetimeRef& life, const TabHandler& handler) const {
    for (const auto& [tab, toggle] : Toggles()) {
        toggle->OnClick(life, [handler, tab] { handler(tab); });
    }
}

void TogglesPanelView::Init(const engine::LifetimeRef& showing, const TogglesPanelModel& model) {
    // The model is captured by value, so its callbacks must be filled in before Init; later
    // changes to the caller's model are not seen here.
    OnPicked(showing, [this, model](BankPanelNames tab) { Choose(model, tab); });
    for (const auto& [tab, toggle] : Toggles()) {
        CallbackOf(model, tab)(false);
    }
    Choose(model, model.firstActiveToggle);
}

void TogglesPanelView::Choose(const TogglesPanelModel& model, BankPanelNames chosen) const {
    for (const auto& [tab, toggle] : Toggles()) {
        // For DAILY_PANEL, the daily button gets scale 1.2, no taps and a true; the other three
        // get scale 1, taps and a false.
        const bool isChosen = tab == chosen;
        toggle->SetScale(isChosen ? kChosenScale : 1);
        toggle->SetInteractable(!isChosen);
        CallbackOf(model, tab)(isChosen);
    }
}

}  // namespace meta
