#include "hud/counters/CounterController.h"

namespace hud {

void CounterView::Init(const CounterModel& model) {
    model.text.Subscribe(Life(), [this](const std::string& text) { _button->SetText(text); });
    _button->OnClick(Life(), [this, onClick = model.onClick] { Click(onClick); });
}

engine::Task<> CounterView::Click(std::function<engine::Task<>()> onClick) {
    _button->SetInteractable(false);
    try {
        co_await onClick();
    } catch (const std::exception&) {
        engine::Log::Unhandled(std::current_exception());
    }
    _button->SetInteractable(true);
}

void CounterController::Awake() {
    _model.onClick = [this] { return _isBlockedClick ? engine::CompletedTask() : OnClick(); };
    _view->Init(_model);
}

void CounterController::ShowAmount(int value, core::TypeCurrency currency) {
    ShowText(FormatAmount(value, currency));
    FloatRise(value, currency);
}

void CounterController::FloatRise(int value, core::TypeCurrency currency) {
    const std::optional<int> previous = std::exchange(_lastValue, value);
    if (previous && FloatsRiseFrom(*previous) && value > *previous) {
        _view->FlyTextCounter().StartCounterAnimation(value - *previous, currency);
    }
}

}  // namespace hud
