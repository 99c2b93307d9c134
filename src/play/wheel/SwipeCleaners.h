#pragma once

#include "play/wheel/WheelController.h"

namespace play {

// Tidies up after a swipe when the pointer is released on an area.
class SwipeCleaner : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(engine::PointerArea* area MEMBER _area REQUIRED)

protected:
    void Awake() override {
        _area->OnUp(Life(), [this](const engine::PointerEvent&) { OnPointerUp(); });
    }

private:
    virtual void OnPointerUp() = 0;

    engine::PointerArea* _area = nullptr;
};

// Ends the line's loose segment.
class LineCleaner : public play::SwipeCleaner {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(play::DrawLine* drawLine MEMBER _drawLine REQUIRED)

    void OnPointerUp() override { _drawLine->ClearLine(); }

    DrawLine* _drawLine = nullptr;
};

// Clears the input. Its area is the wheel's surface, beside the letters.
class WheelCleaner : public play::SwipeCleaner {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(play::WheelController* wheelController MEMBER _wheelController REQUIRED)

    void OnPointerUp() override { _wheelController->ClearInputLetters(); }

    WheelController* _wheelController = nullptr;
};

}  // namespace play
