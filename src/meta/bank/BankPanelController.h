#pragma once

#include "core/signals/Signals.h"
#include "meta/bank/BankTopPanelController.h"
#include "meta/bank/ContentPanelController.h"
#include "meta/popups/store/ShopPopupController.h"

namespace meta {

// The daily tab shows the reward table and the progress that the gateway keeps; BankEntrance loads them first.
struct BankPanelModel : core::BasePopupModel {
    explicit BankPanelModel(BankPanelNames tab) : firstActivePanel(tab) {}

    BankPanelNames firstActivePanel;
};

// The bank: coin packs, the offerwall, daily rewards and cash-out, on four tabs that fill the screen.
class BankPanelController : public meta::ShopPopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::BankTopPanelController* bankTopPanelController MEMBER _bankTopPanelController REQUIRED)
    Q_PROPERTY(meta::TogglesPanelController* togglesPanelController MEMBER _togglesPanelController REQUIRED)
    Q_PROPERTY(meta::ContentPanelController* contentPanelController MEMBER _contentPanelController REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    void Show() override;
    void OnBackKey() override { _bankTopPanelController->OnClickBackButton(); }

private:
    void SetActivePanel(BankPanelNames panel);
    void OnChangedGameScreenSignal(const core::ChangeGameScreenSignal& signal);
    // Hides the controls of a play screen, and stops a map from scrolling.
    void HoldScreen(bool held);

    BankTopPanelController* _bankTopPanelController = nullptr;
    TogglesPanelController* _togglesPanelController = nullptr;
    ContentPanelController* _contentPanelController = nullptr;
    TogglesPanelModel _togglesModel;
    ContentPanelModel _contentModel;
    // Until the play screens have been given their controls back.
    bool _isHoldingControls = false;
};

// Buttons that open the bank, each on its tab.
class BankEntrance : public meta::BankTabButtons {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;

private:
    void Enter(BankPanelNames tab);

    engine::Injected<core::Client> _client{this};
};

}  // namespace meta
