#include "meta/bank/TogglesPanelController.h"

namespace meta {
namespace {

constexpr double kChosenScale = 1.2;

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

void TogglesPanelController::Init(const engine::LifetimeRef& showing, BankPanelNames firstActiveToggle,
                                  TabHandler onChosen) {
    const auto choose = [this, onChosen = std::move(onChosen)](BankPanelNames tab) {
        Highlight(tab);
        onChosen(tab);
    };
    OnPicked(showing, choose);
    choose(firstActiveToggle);
}

void TogglesPanelController::Highlight(BankPanelNames chosen) const {
    for (const auto& [tab, toggle] : Toggles()) {
        toggle->SetScale(tab == chosen ? kChosenScale : 1);
        toggle->SetInteractable(tab != chosen);
    }
}

}  // namespace meta
