/*
 * Two seconds after construction it checks once whether this is the player's first game, and if so
 * a coroutine sends the same event at a fixed interval until its counter runs out.
 */
#include "core/services/FirstSessionStatistic.h"

#include "core/player/PlayerController.h"
#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace core {
namespace {

constexpr engine::Seconds kStartDelay{2};
constexpr engine::Seconds kInterval{20};

}  // namespace

FirstSessionStatistic::FirstSessionStatistic(platform::Attribution& attribution, const PlayerController& player)
    : _attribution(attribution), _player(player) {
    engine::After(Life(), kStartDelay, [this] { StartSendStatistic(); });
}

void FirstSessionStatistic::StartSendStatistic() {
    if (_player.IsFirstLoadGame()) {
        SendEvent();
    }
}

engine::Task<> FirstSessionStatistic::SendEvent() {
    // The first event goes out at once, and the 60th follows 59 × 20 = 1180 s later.
    while (_timerCounter > 0) {
        engine::Log::Info("First Game Session TIMER {}", _timerCounter);
        _attribution.SendEvent("af_first_game_session");
        --_timerCounter;
        co_await engine::Delay(kInterval);
    }
}

}  // namespace core
