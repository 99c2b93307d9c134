/*
 * Keeps the hearts counter and its clock in step with the player and the backend. While hearts are
 * missing it runs in a circle: InitTimer asks for the remaining time, the answer starts the clock,
 * and the clock's end asks again. Full hearts break the circle and hide the clock.
 */
#include "hud/hearts/MoneyPanelController.h"

namespace hud {

void MoneyPanelController::Start() {
    _heartPanelController->Init(_playerController->GetHeartValue(), _playerController->GetMaxCountHearts());
    _playerController->GetPlayerModel().Hearts().Subscribe(Life(), [this](int hearts) { ChangeCountHearts(hearts); });
}

void MoneyPanelController::InitTimer() {
    _client->GetGenerateHeartRemainingTime(Life(), [this](const auto& data) { OnHeartsDataLoaded(data); });
}

void MoneyPanelController::CompleteTimerCallback() {
    _timer->Hide();
    if (_playerController->GetHeartValue() < _playerController->GetMaxCountHearts()) {
        InitTimer();
    }
}

void MoneyPanelController::ChangeCountHearts(int value) {
    const int capacity = _playerController->GetMaxCountHearts();
    _heartPanelController->ChangeHearts(value, capacity);
    // A changed count makes the old remaining time doubtful, so it is asked for again as long as
    // hearts are missing.
    if (value < capacity) {
        InitTimer();
    } else {
        _timer->Hide();
    }
}

void MoneyPanelController::OnHeartsDataLoaded(const balance::ResponseGenerateHeartsRemainingTimeDto& data) {
    _playerController->SetHeartValue(data.balanceheart());
    // The answer's own numbers decide here. A time of zero or less also hides the clock, because
    // its Init would start no countdown and never call back.
    if (data.balanceheart() >= data.maxbalanceheart() || data.remainingtime() <= 0) {
        _timer->Hide();
        return;
    }
    // Hide switches the clock off as well, so it has to be switched on again for each new
    // countdown.
    _timer->SetActive(true);
    _timer->Init(data.remainingtime(), [this] { CompleteTimerCallback(); });
}

void MapMoneyPanelController::BlockClickButtonsOnTopPanel(bool value) {
    _coinsPanelController->BlockClick(value);
    _gpPanelController->BlockClick(value);
}

void MapMoneyPanelController::Start() {
    // The base class asks only when a count below the maximum comes in, so this request covers
    // full hearts too.
    InitTimer();
    MoneyPanelController::Start();
}

void MapMoneyPanelController::CompleteTimerCallback() {
    engine::Log::Info("HEART TIMER COMPLETE!");
    MoneyPanelController::CompleteTimerCallback();
}

}  // namespace hud
