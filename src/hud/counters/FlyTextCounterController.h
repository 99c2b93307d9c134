#pragma once

#include "core/Currency.h"
#include "engine/Engine.h"

namespace hud {

struct FlyTextCounterModel {
    int CounterValue = 0;
    core::TypeCurrency TypeCurrency = core::TypeCurrency::COIN_CURRENCY;
};

// Floats its text up to its own centre. Between two floats the text is hidden.
class FlyTextCounterView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* counterText MEMBER _counterText REQUIRED)
    Q_PROPERTY(QColor textColor MEMBER _textColor NOTIFY textColorChanged)
    // The height at which the text starts; below the centre if negative.
    Q_PROPERTY(double offsetStartPosition MEMBER _offsetStartPosition REQUIRED)
    Q_PROPERTY(double duration MEMBER _duration REQUIRED)
    Q_PROPERTY(QEasingCurve curve MEMBER _curve)

public:
    void Init(const FlyTextCounterModel& model);

Q_SIGNALS:
    void textColorChanged();

private:
    engine::Label* _counterText = nullptr;
    QColor _textColor = Qt::white;
    double _offsetStartPosition = 0;
    double _duration = 0;
    QEasingCurve _curve;
    engine::Lifetime _floating{Life()};
};

// The "+25" beside a counter whose balance has risen.
class FlyTextCounterController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(hud::FlyTextCounterView* view MEMBER _view REQUIRED)

public:
    void StartCounterAnimation(int value, core::TypeCurrency typeCurrency = core::TypeCurrency::COIN_CURRENCY) {
        _view->Init({value, typeCurrency});
    }

private:
    FlyTextCounterView* _view = nullptr;
};

}  // namespace hud
