#pragma once

#include "engine/Engine.h"

namespace meta {

// An on-off switch whose handle slides across when it is tapped. It flips at the end of the slide.
//
// The fields that begin with "on" make the look shown while isOff is true, which has the handle at +x. QML gets them
// under plainer names, since there a name like onIcon would be a signal handler.
class ToggleController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOff MEMBER isOff)
    Q_PROPERTY(QColor colorWhileOff MEMBER _onColorBg REQUIRED)
    Q_PROPERTY(QColor colorWhileOn MEMBER _offColorBg REQUIRED)
    Q_PROPERTY(engine::Panel* toggleBgImage MEMBER _toggleBgImage REQUIRED)
    Q_PROPERTY(engine::PointerArea* toggle MEMBER _toggle REQUIRED)
    Q_PROPERTY(engine::Node* handle MEMBER _handle REQUIRED)
    Q_PROPERTY(double handleOffset MEMBER _handleOffset)
    Q_PROPERTY(engine::Node* iconWhileOff MEMBER _onIcon)
    Q_PROPERTY(engine::Node* iconWhileOn MEMBER _offIcon)
    // A slide takes 1 / (2 * speed) seconds.
    Q_PROPERTY(double speed MEMBER _speed REQUIRED)

public:
    // With init the switch is silent: it only brings the widget in line with a setting.
    void Switching(bool init);

    // With the new isOff, at the end of a switch that is not silent.
    const engine::Event<bool>& OnChangeIsOn() const { return _onChangeIsOn; }

    bool isOff = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // One frame of a switch, from the present look towards the other.
    void Toggle(engine::Seconds frame);
    QColor SmoothColor(engine::Seconds frame);
    double SmoothMove(engine::Seconds frame);
    void StopSwitching();
    // Tells of the end of a switch, unless it was silent.
    void DoYourStaff();
    void ShowLook(double colorProgress, double handleProgress);

    QColor _onColorBg;
    QColor _offColorBg;
    engine::Panel* _toggleBgImage = nullptr;
    engine::PointerArea* _toggle = nullptr;
    engine::Node* _handle = nullptr;
    double _handleOffset = 0;
    engine::Node* _onIcon = nullptr;
    engine::Node* _offIcon = nullptr;
    double _speed = 1;

    double _onPosX = 0;
    bool _switching = false;
    bool _initSwiching = false;
    double _t = 0;
    engine::Lifetime _slide{Life()};
    engine::Event<bool> _onChangeIsOn;
};

}  // namespace meta
