#pragma once

#include "core/signals/Signals.h"
#include "hud/counters/CounterController.h"
#include "hud/flights/FlyGpAnimationController.h"

namespace hud {

// The player's genius points. A tap explains them until the player has acted on that once, and then offers to convert
// them.
class GpCounterController : public hud::CounterController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(hud::FlyGpAnimationController* animationController MEMBER _animationController REQUIRED)

public:
    // Only its presence in the preferences counts.
    static constexpr auto PopUpKey = "GPTutorial";

protected:
    void Start() override;
    // The tutorial popup until the player has acted on it once, and then the conversion.
    engine::Task<> OpenGpPopup();
    // The task ends when the flight's sound has started.
    engine::Task<> AnimationFlyGp(const core::GpFlyAnimationSignal& signal);

private:
    void ChangeGPCount(int value) { ShowAmount(value, core::TypeCurrency::GP_CURRENCY); }

    engine::Injected<engine::Preferences> _preferences{this};
    FlyGpAnimationController* _animationController = nullptr;
};

// A play screen's tells when a flight is under way: a level waits for that after its last word.
class GPPanelController : public hud::GpCounterController {
    Q_OBJECT
    QML_ELEMENT

public:
    engine::Task<> OnClickAddBucksButton() { return OpenGpPopup(); }

protected:
    void Start() override;
    engine::Task<> OnClick() override { return OnClickAddBucksButton(); }

private:
    engine::Task<> FlyAndAnnounce(core::GpFlyAnimationSignal signal);
};

// The map's can be made deaf to taps.
class MapGPPanelController : public hud::GpCounterController {
    Q_OBJECT
    QML_ELEMENT

public:
    using GpCounterController::BlockClick;
    engine::Task<> OnClickAddGPButton() { return OpenGpPopup(); }

protected:
    void Start() override;
    engine::Task<> OnClick() override { return OnClickAddGPButton(); }
};

}  // namespace hud
