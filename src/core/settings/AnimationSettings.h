/*
 * Holds the animation values, which are read and checked once in the constructor and have no
 * setters afterwards.
 */
#pragma once

#include "core/settings/SettingsFile.h"
#include "engine/tween/Curve.h"

namespace core {

// How popups and flying letters move. Durations are in seconds.
class AnimationSettings {
public:
    // The default argument is evaluated at each call that omits it, so every such construction
    // reads the file again.
    explicit AnimationSettings(const DataRow& file = ReadSettingsFile("animation.json"));

    // The curves are returned by reference and live no longer than this object.
    const engine::Curve& CurvePopupShow() const { return _curvePopupShow; }
    const engine::Curve& CurvePopupHide() const { return _curvePopupHide; }
    const engine::Curve& CurveFlip() const { return _curveFlip; }
    const engine::Curve& CurveLettersFly() const { return _curveLettersFly; }
    double DurationShowPopup() const { return _durationShowPopup; }
    double DurationHidePopup() const { return _durationHidePopup; }
    // In world units a second.
    double SpeedLetterFly() const { return _speedLetterFly; }

private:
    // Members are initialised in this order, so of several bad values in the file the first one
    // here is reported.
    engine::Curve _curvePopupShow;
    engine::Curve _curvePopupHide;
    engine::Curve _curveFlip;
    engine::Curve _curveLettersFly;
    double _durationShowPopup;
    double _durationHidePopup;
    double _speedLetterFly;
};

}  // namespace core
