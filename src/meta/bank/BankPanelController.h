#pragma once

#include "core/signals/Signals.h"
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
    Q_PROPERTY(engine::Button* backButton MEMBER _backButton REQUIRED)
    Q_PROPERTY(meta::TogglesPanelController* togglesPanelController MEMBER _togglesPanelController REQUIRED)
    Q_PROPERTY(meta::ContentPanelController* contentPanelController MEMBER _contentPanelController REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    void Show() override;
    void OnBackKey() override { OnClickBackButton(); }

private:
    void OnClickBackButton();
    void OnChangedGameScreenSignal(const core::ChangeGameScreenSignal& signal);
    // Hides the controls of a play screen, and stops a map from scrolling.
    void HoldScreen(bool held) const;

    engine::Button* _backButton = nullptr;
    TogglesPanelController* _togglesPanelController = nullptr;
    ContentPanelController* _contentPanelController = nullptr;
    BankPanelNames _firstActivePanel{};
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
