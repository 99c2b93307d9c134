#pragma once

#include "engine/Engine.h"

namespace hud {

// Covers a screen that is not ready yet, with a progress bar if it is given one.
class LoadingScreenView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Slider* slider MEMBER _slider)

public:
    void SetValue(float current, int maxValue) {
        if (_slider) {
            _slider->SetActive(true);
            _slider->SetMaximum(maxValue);
            _slider->SetValue(current);
        }
    }

private:
    engine::Slider* _slider = nullptr;
};

}  // namespace hud
