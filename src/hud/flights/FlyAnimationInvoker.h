#pragma once

#include "core/Currency.h"
#include "engine/Engine.h"

namespace hud {

// Announces a prize, so that the counter or button of its currency flies it in. The empty and the premium currency
// have no flight; a code that is no currency throws std::out_of_range.
void AnnounceFlight(const engine::SignalBus& signals, core::TypeCurrency type, engine::Vec2 startPosition, int count);

// Announces the prizes of a popup.
class FlyAnimationInvoker : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void InvokeAnimation(core::TypeCurrency type, engine::Vec2 startPosition, int count);
    // The last flight again.
    void StartAnimation() const { AnnounceFlight(Signals(), _type, _startPosition, _count); }

private:
    core::TypeCurrency _type = core::TypeCurrency::EMPTY;
    engine::Vec2 _startPosition;
    int _count = 0;
};

}  // namespace hud
