/*
 * Fills the win popup for one showing and passes its taps to the callbacks in the shared model.
 * Init stores the model first, since the subscription, the progress bar and the choice of buttons
 * all read it. The view decides nothing about rewards or exits: ButtonsFor picks the buttons, and
 * the callbacks do what a tap asks for.
 */
#include "meta/popups/win/WinLevelPopupView.h"

#include "engine/widgets/DisableDuring.h"

namespace meta {
namespace {

constexpr engine::Seconds kProgressGrowth = 2s;

}  // namespace

void WinLevelPopupView::Init(std::shared_ptr<core::WinLevelPopupModel> model) {
    _model = std::move(model);
    _model->coinsReward.Subscribe(Showing(), [this](int coins) { OnChangeCoinsReward(coins); });
    // Undoes the disabling that OnClickCloseToMapButton left behind in an earlier showing.
    _closeToMapButton->SetInteractable(true);
    _titleText->SetText(GetRandomTitle());
    BindButtons();
    ShowProgress();
    ShowButtons(ButtonsFor(_model->isShowReward, _playerController->GetMapLevel()));
}

std::string WinLevelPopupView::GetRandomTitle() const {
    return _randomTitleWords.isEmpty() ? "Fantastic!" : engine::Random::Pick(_randomTitleWords).toStdString();
}

void WinLevelPopupView::OnChangeCoinsReward(int value) {
    _rewardText->SetText(fmt::format("+ {}", value));
}

// The back key comes here too. The button goes dead before the callback runs, so a second tap on
// it cannot ask for the map again.
void WinLevelPopupView::OnClickCloseToMapButton() {
    _closeToMapButton->SetInteractable(false);
    engine::Invoke(_model->onClickCloseToMapButton);
}

void WinLevelPopupView::OpenWaysOn(bool open) {
    _waysOnOpen = open;
    _nextLevelButton->SetInteractable(open);
    _closeToMapButton->SetInteractable(open);
}

// Leaves the solo claim, ernMoreGP and map buttons as they are.
void WinLevelPopupView::HideAllButtons() {
    _claimRewardButon->SetActive(false);
    _doubleRewardButon->SetActive(false);
    ActiveNextLevelButton(false);
}

void WinLevelPopupView::ShowOnlyNextLevelButton() {
    ShowButtons({.next = true});
}

void WinLevelPopupView::Hide() {
    _progressbarImg->SetFillAmount(0);
    ClosePopup();
}

// The lambdas look the callback up in _model at the tap, so one set or replaced after Init still
// counts.
void WinLevelPopupView::BindButtons() {
    const auto claim = [this] { engine::Invoke(_model->onClickClaimRewardCallback); };
    _claimRewardButon->OnClick(Showing(), claim);
    _soloClaimRewardButton->OnClick(Showing(), claim);
    _doubleRewardButon->OnClick(Showing(), [this] { engine::Invoke(_model->onClickDoubleRewardCallback); });
    _ernMoreGP->OnClick(Showing(), [this] { engine::Invoke(_model->onClickErnMoreGP); });
    _closeToMapButton->OnClick(Showing(), [this] { OnClickCloseToMapButton(); });
    _nextLevelButton->SetInteractable(true);
    _nextLevelButton->OnClick(Showing(), [this] { OnClickNextLevelButton(); });
}

void WinLevelPopupView::ShowProgress() {
    const int step = _model->currentProgressSteps;
    const int steps = _model->maxProgressSteps;
    _steps->SetText(fmt::format("{} {}/{}", _model->countryName, step, steps));
    _progressbarImg->SetFillAmount(FillBeforeStep(step, steps));
    // Without the cast the integer division would give 0 for each step before the last.
    Animate(Showing(), *_progressbarImg).Fill(static_cast<double>(step) / steps, kProgressGrowth);
}

void WinLevelPopupView::ShowButtons(const WinButtons& buttons) {
    _claimRewardButon->SetActive(buttons.claim);
    _doubleRewardButon->SetActive(buttons.doubled);
    _soloClaimRewardButton->SetActive(buttons.soloClaim);
    _nextLevelButton->SetActive(buttons.next);
    _ernMoreGP->SetActive(buttons.geniusPoints);
}

void WinLevelPopupView::OnClickNextLevelButton() {
    // The task that the handler returns is needed here, so it is called directly; an empty handler
    // is skipped.
    if (const auto handler = _model->onClickNextLevelButton) {
        engine::DisableDuring(*_nextLevelButton, handler());
    }
}

}  // namespace meta
