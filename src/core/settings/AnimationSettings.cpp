/*
 * Reads the curves, durations and speed of the animations, and reports an unusable value as an
 * error of the file.
 */
#include "core/settings/AnimationSettings.h"

#include <fmt/format.h>

namespace core {
namespace {

// An unknown curve name arrives as std::invalid_argument, which doesn't say where it stood; Fail
// gets the key as well. Nothing is returned after Fail, so it must not return.
engine::Curve ReadCurve(const DataRow& file, const std::string& key) {
    try {
        return engine::Curve::Named(file.Text(key));
    } catch (const std::invalid_argument& error) {
        file.Fail(fmt::format("\"{}\": {}", key, error.what()));
    }
}

}  // namespace

AnimationSettings::AnimationSettings(const DataRow& file)
    : _curvePopupShow(ReadCurve(file, "curvePopupShow")),
      _curvePopupHide(ReadCurve(file, "curvePopupHide")),
      _curveFlip(ReadCurve(file, "curveFlip")),
      _curveLettersFly(ReadCurve(file, "curveLettersFly")),
      _durationShowPopup(file.Amount("durationShowPopup")),
      _durationHidePopup(file.Amount("durationHidePopup")),
      _speedLetterFly(file.Amount("speedLetterFly")) {
    if (_speedLetterFly == 0) {
        file.Fail("\"speedLetterFly\" must be more than 0, or no letter would arrive");
    }
}

}  // namespace core
