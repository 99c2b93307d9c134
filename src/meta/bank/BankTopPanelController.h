#pragma once

#include "meta/bank/TogglesPanelController.h"

namespace meta {

struct BankTopPanelModel {
    engine::Action backButtonCallback;
};

// The bank's top bar, whose back button is the only way out of the bank.
class BankTopPanelView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* backButton MEMBER _backButton REQUIRED)

public:
    void Init(const engine::LifetimeRef& showing, const BankTopPanelModel& model) {
        _backButton->OnClick(showing, model.backButtonCallback);
    }

private:
    engine::Button* _backButton = nullptr;
};

class BankTopPanelController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::BankTopPanelView* view MEMBER _view REQUIRED)

public:
    void Init(const engine::LifetimeRef& showing, BankPanelNames modelFirstActivePanel);
    // Gives the play screens their controls back, which closes the bank, and sees off a player who did not come for
    // the daily reward with free coins.
    void OnClickBackButton();

private:
    BankTopPanelView* _view = nullptr;
    BankTopPanelModel _model;
    BankPanelNames _modelFirstActivePanel{};
};

}  // namespace meta
