#pragma once

#include <optional>

#include "core/audio/MusicManager.h"
#include "core/player/PlayerController.h"
#include "core/popups/PopupManager.h"
#include "hud/counters/FlyTextCounterController.h"

namespace hud {

struct CounterModel {
    engine::Observable<std::string> text;
    // The task ends when the popup that it opens is there.
    std::function<engine::Task<>()> onClick;
};

// A button that reads a balance. It takes no second tap while the first one's popup is on its way.
class CounterView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* button MEMBER _button REQUIRED)
    Q_PROPERTY(hud::FlyTextCounterController* flyTextCounter MEMBER _flyTextCounter REQUIRED)

public:
    void Init(const CounterModel& model);
    FlyTextCounterController& FlyTextCounter() const { return *_flyTextCounter; }

private:
    engine::Button* _button = nullptr;
    FlyTextCounterController* _flyTextCounter = nullptr;
};

// What the counters of every screen share: a balance, a floating text when it rises, and a tap that opens a popup.
class CounterController : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(hud::CounterView* view MEMBER _view REQUIRED)

protected:
    void Awake() override;
    virtual engine::Task<> OnClick() = 0;
    // Whether a rise from that balance is worth a floating text.
    virtual bool FloatsRiseFrom(int previous) const { return previous >= 0; }

    void ShowAmount(int value, core::TypeCurrency currency);
    void ShowText(std::string text) { _model.text.Set(std::move(text)); }
    void FloatRise(int value, core::TypeCurrency currency);
    void BlockClick(bool value) { _isBlockedClick = value; }

    // Nothing flies to a counter that is hidden.
    template <class Signal>
    void OnFlight(engine::Event<Signal>::Handler fly) {
        Signals().Subscribe<Signal>(Life(), [this, fly = std::move(fly)](const Signal& signal) {
            if (IsActive()) {
                fly(signal);
            }
        });
    }

    core::PlayerController& Player() const { return *_playerController; }
    core::PopupManager& Popups() const { return *_popupManager; }
    core::MusicManager& Music() const { return *_musicManager; }

private:
    engine::Injected<core::PlayerController> _playerController{this};
    engine::Injected<core::PopupManager> _popupManager{this};
    engine::Injected<core::MusicManager> _musicManager{this};
    CounterView* _view = nullptr;
    CounterModel _model;
    std::optional<int> _lastValue;
    bool _isBlockedClick = false;
};

}  // namespace hud
