#pragma once

#include "engine/Engine.h"

namespace hud {

// Minutes within the hour and seconds, as in "01:40".
std::string FormatClock(int seconds);

struct ClockModel {
    // The seconds left.
    engine::Observable<int> Time;
    engine::Action completeCallback;
};

class ClockView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* timerText MEMBER _timerText REQUIRED)

public:
    void Init(const ClockModel& model);

private:
    void OnChangeTime(int timeValue) { _timerText->SetText(FormatClock(timeValue)); }

    engine::Label* _timerText = nullptr;
};

// Counts down to the next heart. It keeps counting while the bar that it hangs on is out of sight.
class ClockController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(hud::ClockView* view MEMBER _view REQUIRED)

public:
    // A countdown that is running keeps its beat, and goes on from the new time.
    void Init(int time, engine::Action completeCallback);
    // Also ends the countdown.
    void Hide();

protected:
    void Awake() override { _view->Init(_model); }

private:
    void Tick();

    ClockView* _view = nullptr;
    ClockModel _model;
    bool _isCounting = false;
    engine::Lifetime _countdown{Life()};
};

}  // namespace hud
