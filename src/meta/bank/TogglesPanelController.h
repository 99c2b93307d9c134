#pragma once

#include <array>

#include "engine/Engine.h"

namespace meta {

enum class BankPanelNames { COINS_PANEL, OFFERWALL_PANEL, DAILY_PANEL, CASHOUT_PANEL };

// A button for each tab of the bank.
class BankTabButtons : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(engine::Button* coinToggle MEMBER _coinToggle REQUIRED)
    Q_PROPERTY(engine::Button* offerwallToggle MEMBER _offerwallToggle REQUIRED)
    Q_PROPERTY(engine::Button* dailyToggle MEMBER _dailyToggle REQUIRED)
    Q_PROPERTY(engine::Button* cashOutToggle MEMBER _cashOutToggle REQUIRED)

public:
    using TabHandler = std::function<void(BankPanelNames)>;

protected:
    std::array<std::pair<BankPanelNames, engine::Button*>, 4> Toggles() const;
    void OnPicked(const engine::LifetimeRef& life, const TabHandler& handler) const;

private:
    engine::Button* _coinToggle = nullptr;
    engine::Button* _offerwallToggle = nullptr;
    engine::Button* _dailyToggle = nullptr;
    engine::Button* _cashOutToggle = nullptr;
};

// The bank's tab bar. The chosen tab is enlarged and takes no taps.
class TogglesPanelController : public meta::BankTabButtons {
    Q_OBJECT
    QML_ELEMENT

public:
    // The handler hears of the first tab too.
    void Init(const engine::LifetimeRef& showing, BankPanelNames firstActiveToggle, TabHandler onChosen);

private:
    void Highlight(BankPanelNames chosen) const;
};

}  // namespace meta
