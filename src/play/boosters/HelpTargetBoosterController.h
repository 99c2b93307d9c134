#pragma once

#include "engine/Engine.h"

namespace play {

// The hint that slides in while the target waits for a tap on a cell.
class HelpTargetBoosterController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Node* panel MEMBER _transform REQUIRED)
    Q_PROPERTY(double durationShow MEMBER _durationShow REQUIRED)
    Q_PROPERTY(double durationHide MEMBER _durationHide REQUIRED)
    // How far below this object the hidden and the shown panel lie, in canvas units.
    Q_PROPERTY(double distanceMoveToHide MEMBER _distanceMoveToHide REQUIRED)
    Q_PROPERTY(double distanceMoveToShow MEMBER _distanceMoveToShow)
    Q_PROPERTY(QString showCurve MEMBER _show REQUIRED)
    Q_PROPERTY(QString hideCurve MEMBER _hide REQUIRED)

public:
    using Component::Component;

    void Show();
    void Hide();

private:
    engine::Tween Slide(engine::Vec2 position, double alpha, double duration, const QString& curveName);

    engine::Node* _transform = nullptr;
    double _durationShow = 0;
    double _durationHide = 0;
    double _distanceMoveToHide = 0;
    double _distanceMoveToShow = 0;
    QString _show;
    QString _hide;
    bool _isShown = false;
    engine::Lifetime _sliding{Life()};
};

}  // namespace play
