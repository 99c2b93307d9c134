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

// What the tab bar tells of each tab: whether it is now the chosen one.
struct TogglesPanelModel {
    std::function<void(bool)> coinsToggleCallback;
    std::function<void(bool)> offerwallCallback;
    std::function<void(bool)> dailyCallback;
    std::function<void(bool)> cashOutCallback;
    BankPanelNames firstActiveToggle{};
};

// The bank's tab bar. The chosen tab is enlarged and takes no taps.
class TogglesPanelView : public meta::BankTabButtons {
    Q_OBJECT
    QML_ELEMENT

public:
    // Every tab hears that it is not chosen, and then the first one that it is.
    void Init(const engine::LifetimeRef& showing, const TogglesPanelModel& model);

private:
    void Choose(const TogglesPanelModel& model, BankPanelNames chosen) const;
};

class TogglesPanelController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::TogglesPanelView* view MEMBER _view REQUIRED)

public:
    void Init(const engine::LifetimeRef& showing, const TogglesPanelModel& model) { _view->Init(showing, model); }

private:
    TogglesPanelView* _view = nullptr;
};

}  // namespace meta
