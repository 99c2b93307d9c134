#include "meta/bank/BankPanelController.h"

#include "core/popups/WaitingCover.h"

namespace meta {

void BankPanelController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    _firstActivePanel = ModelAs<BankPanelModel>(baseModel)->firstActivePanel;
    _backButton->OnClick(Showing(), [this] { OnClickBackButton(); });
    _contentPanelController->Init(Showing());
    _togglesPanelController->Init(Showing(), _firstActivePanel,
                                  [this](BankPanelNames tab) { _contentPanelController->SetActivePanel(tab); });

    Signals().Subscribe<core::ChangeGameScreenSignal>(
        Showing(), [this](const core::ChangeGameScreenSignal& signal) { OnChangedGameScreenSignal(signal); });
    HoldScreen(true);
    // However the bank goes: the roads to a payout hide it too.
    Showing().OnEnd(Life().Guard([this] { HoldScreen(false); })).Keep();
    HideBanner();
}

void BankPanelController::Show() {
    engine::Log::Info("Show Popup");
    _curvePopupShow = engine::Ease::OutExpo;
    ShopPopupController::Show();
}

void BankPanelController::OnClickBackButton() {
    Close();
    if (_firstActivePanel != BankPanelNames::DAILY_PANEL) {
        OfferFreeCoins();
    }
    RestoreBanner();
}

void BankPanelController::OnChangedGameScreenSignal(const core::ChangeGameScreenSignal& signal) {
    if (!signal.HideAllControls) {
        Close();
    }
}

void BankPanelController::HoldScreen(bool held) const {
    Signals().Fire(core::ChangeGameScreenSignal{.HideAllControls = held});
    Signals().Fire(core::BlockScrollingMap{.isBlockScrolling = held});
}

void BankEntrance::Start() {
    OnPicked(Life(), [this](BankPanelNames tab) { Enter(tab); });
}

// The bank opens when the waiting ends, whether or not the daily rewards have come: three of its tabs do without them.
void BankEntrance::Enter(BankPanelNames tab) {
    const engine::Action open = Life().Guard([this, tab] {
        Services().Resolve<core::PopupManager>().ShowPopup(core::PopupNames::BANK_POPUP,
                                                           std::make_shared<BankPanelModel>(tab));
    });
    const core::Waiting waiting = Services().Resolve<core::WaitingCover>().ForAnswer(open);
    const auto finish = [waiting, open](const auto&... /*progress*/) {
        if (!waiting.IsOver()) {
            waiting.End();
            open();
        }
    };
    _client->GetDailyRewardInfo(
        Life(), [this, finish](const auto& /*table*/) { _client->GetDailyRewardProgress(Life(), finish, finish); },
        finish);
}

}  // namespace meta
