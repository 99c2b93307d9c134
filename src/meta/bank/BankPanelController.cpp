/*
 * Runs the bank popup, and opens it from its entrance buttons. Init ties the tab bar to the
 * content by callbacks: a chosen tab sets a flag in _contentModel, and the content view follows
 * the flags. The play screens' controls are hidden while the bank shows, and a signal that gives
 * them back closes it. BankEntrance asks for the daily rewards under a waiting cover before it
 * shows the popup on the picked tab.
 */
#include "meta/bank/BankPanelController.h"

#include "core/popups/WaitingCover.h"

namespace meta {

void BankPanelController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    const BankPanelNames first = ModelAs<BankPanelModel>(baseModel)->firstActivePanel;
    _bankTopPanelController->Init(Showing(), first);

    _togglesModel.firstActiveToggle = first;
    _contentModel.firstActivePanel = first;
    // These must be set before the tab bar's Init, which calls all four at once; an empty
    // std::function would throw.
    _togglesModel.coinsToggleCallback = [this](bool value) { _contentModel.coinsPanelActive.Set(value); };
    _togglesModel.offerwallCallback = [this](bool value) { _contentModel.offerwallPanelActive.Set(value); };
    _togglesModel.dailyCallback = [this](bool value) { _contentModel.dailyPanelActive.Set(value); };
    _togglesModel.cashOutCallback = [this](bool value) { _contentModel.cashOutPanelActive.Set(value); };
    _togglesPanelController->Init(Showing(), _togglesModel);
    _contentPanelController->Init(Showing(), _contentModel);

    Signals().Subscribe<core::ChangeGameScreenSignal>(
        Showing(), [this](const core::ChangeGameScreenSignal& signal) { OnChangedGameScreenSignal(signal); });
    // Sends HideAllControls = true, which the handler subscribed above passes over, so opening
    // does not close the bank.
    HoldScreen(true);
    // However the bank goes: the roads to a payout hide it too.
    Showing().OnEnd(Life().Guard([this] { HoldScreen(false); })).Keep();
    SetActivePanel(first);
    HideBanner();
}

void BankPanelController::Show() {
    engine::Log::Info("Show Popup");
    _curvePopupShow = engine::Ease::OutExpo;
    ShopPopupController::Show();
}

void BankPanelController::SetActivePanel(BankPanelNames panel) {
    switch (panel) {
        case BankPanelNames::COINS_PANEL: _contentModel.coinsPanelActive.Set(true); return;
        case BankPanelNames::OFFERWALL_PANEL: _contentModel.offerwallPanelActive.Set(true); return;
        case BankPanelNames::DAILY_PANEL: _contentModel.dailyPanelActive.Set(true); return;
        case BankPanelNames::CASHOUT_PANEL: _contentModel.cashOutPanelActive.Set(true); return;
    }
}

// The play screens have their controls back: the bank has nothing left to hold them for.
void BankPanelController::OnChangedGameScreenSignal(const core::ChangeGameScreenSignal& signal) {
    if (!signal.HideAllControls) {
        // Cleared before Close, so the HoldScreen(false) at the end of the showing sends no second
        // controls signal.
        _isHoldingControls = false;
        Close();
    }
}

void BankPanelController::HoldScreen(bool held) {
    // The controls signal goes out only on a change, the scrolling one on every call: true to
    // false sends both, false to false only the second.
    if (std::exchange(_isHoldingControls, held) != held) {
        Signals().Fire(core::ChangeGameScreenSignal{.HideAllControls = held});
    }
    Signals().Fire(core::BlockScrollingMap{.isBlockScrolling = held});
}

void BankEntrance::Start() {
    OnPicked(Life(), [this](BankPanelNames tab) { Enter(tab); });
}

// The bank opens when the waiting ends, whether or not the daily rewards have come: three of its tabs do without them.
void BankEntrance::Enter(BankPanelNames tab) {
    const engine::Action open = Life().Guard([this, tab] {
        Services().Resolve<core::PopupManager>().ShowPopup(core::UnlistedPopups::BANK_POPUP,
                                                           std::make_shared<BankPanelModel>(tab));
    });
    const core::Waiting waiting = Services().Resolve<core::WaitingCover>().ForAnswer(open);
    const auto finish = [waiting, open](const auto&... /*progress*/) {
        // The waiting may already have ended and opened the bank through the action given to
        // ForAnswer; a late answer must not open it again.
        if (!waiting.IsOver()) {
            waiting.End();
            open();
        }
    };
    // The progress is asked for only once the table has arrived; a failure of either request goes
    // straight to finish.
    _client->GetDailyRewardInfo(
        Life(), [this, finish](const auto& /*table*/) { _client->GetDailyRewardProgress(Life(), finish, finish); },
        finish);
}

}  // namespace meta
