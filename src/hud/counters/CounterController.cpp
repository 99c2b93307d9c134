/*
 * Connects a counter's button, text and floating rise: Awake puts the tap handler into the model
 * before the view reads it, and later texts reach the button through the model's observable.
 */
#include "hud/counters/CounterController.h"

#include "core/CurrencyNames.h"
#include "engine/widgets/DisableDuring.h"

namespace hud {

void CounterView::Init(const CounterModel& model) {
    model.text.Subscribe(Life(), [this](const std::string& text) { _button->SetText(text); });
    _button->OnClick(Life(), [this, onClick = model.onClick] { engine::DisableDuring(*_button, onClick()); });
}

void CounterController::Awake() {
    // The flag is read at each tap, so BlockClick also works after Awake.
    _model.onClick = [this] { return _isBlockedClick ? engine::CompletedTask() : OnClick(); };
    _view->Init(_model);
}

void CounterController::ShowAmount(int value, core::TypeCurrency currency) {
    ShowText(core::FormatAmount(value, currency));
    FloatRise(value, currency);
}

void CounterController::FloatRise(int value, core::TypeCurrency currency) {
    // The first amount floats nothing. After it, going from 100 to 125 floats 25, while a fall to
    // 80 only sets the new starting point.
    const std::optional<int> previous = std::exchange(_lastValue, value);
    if (previous && FloatsRiseFrom(*previous) && value > *previous) {
        _view->FlyTextCounter().StartCounterAnimation(value - *previous, currency);
    }
}

}  // namespace hud
