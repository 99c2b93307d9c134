#include "meta/popups/settings/ToggleController.h"

#include <algorithm>

namespace meta {

void ToggleController::Switching(bool init) {
    _initSwiching = init;
    if (!std::exchange(_switching, true)) {
        engine::EveryFrame(_slide.Renew(), [this](engine::Seconds frame) { Toggle(frame); });
    }
}

void ToggleController::Awake() {
    _onPosX = _toggle->Size().x / 2 - _handle->Size().x / 2 - _handleOffset;
    _toggle->OnClick(Life(), [this] { Switching(false); });
}

void ToggleController::OnEnable() {
    ShowLook(_t, _t);
}

// A slide that was cut short must not finish, and change a setting, when the switch is next shown.
void ToggleController::OnDisable() {
    _slide.End();
    _switching = false;
    _t = 0;
}

// The colour runs half a step behind the handle, and the last frame puts the handle at the other end.
void ToggleController::Toggle(engine::Seconds frame) {
    _toggleBgImage->SetColor(SmoothColor(frame));
    _handle->SetLocalPosition({SmoothMove(frame), 0});
}

QColor ToggleController::SmoothColor(engine::Seconds frame) {
    _t += _speed * frame.count();
    const double progress = std::clamp(_t, 0.0, 1.0);
    return isOff ? engine::Lerp(_onColorBg, _offColorBg, progress) : engine::Lerp(_offColorBg, _onColorBg, progress);
}

double ToggleController::SmoothMove(engine::Seconds frame) {
    _t += _speed * frame.count();
    const double x = isOff ? _onPosX : -_onPosX;
    const double position = engine::Lerp(x, -x, std::clamp(_t, 0.0, 1.0));
    StopSwitching();
    return position;
}

void ToggleController::StopSwitching() {
    if (_t <= 1) {
        return;
    }
    OnDisable();
    isOff = !isOff;
    ShowLook(0, 0);
    DoYourStaff();
}

void ToggleController::DoYourStaff() {
    if (!std::exchange(_initSwiching, false)) {
        _onChangeIsOn.Raise(isOff);
    }
}

// The progress is from the present look towards the other.
void ToggleController::ShowLook(double colorProgress, double handleProgress) {
    const double x = isOff ? _onPosX : -_onPosX;
    _toggleBgImage->SetColor(isOff ? engine::Lerp(_onColorBg, _offColorBg, colorProgress)
                                   : engine::Lerp(_offColorBg, _onColorBg, colorProgress));
    _handle->SetLocalPosition({engine::Lerp(x, -x, handleProgress), 0});
    if (_onIcon && _offIcon) {
        _onIcon->SetActive(isOff);
        _offIcon->SetActive(!isOff);
    }
}

}  // namespace meta
