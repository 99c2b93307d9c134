/*
 * Puts a time limit on an answer through a lifetime of its own, which is ended by the timer, a
 * failure, the account's end or End.
 */
#include "core/popups/Patience.h"

#include "core/popups/WaitingCover.h"
#include "engine/time/Clock.h"

namespace core {

Patience::Patience(const engine::LifetimeRef& life, engine::Action onGaveUp)
    : _wait(std::make_shared<engine::Lifetime>(life)),
      _giveUp(engine::LifetimeRef(*_wait).Guard([wait = _wait, onGaveUp = std::move(onGaveUp)] {
          // Ended before the callback runs, so that IsOver already holds inside onGaveUp.
          wait->End();
          engine::Invoke(onGaveUp);
      })) {
    engine::After(*_wait, WaitingCover::kPatience, _giveUp);
}

Patience::Patience(const engine::LifetimeRef& life, const engine::LifetimeRef& account, engine::Action onGaveUp)
    : Patience(life, std::move(onGaveUp)) {
    _onAccountEnd = std::make_shared<engine::Registration>(account.OnEnd(_giveUp));
}

void Patience::End() const {
    if (_wait) {
        _wait->End();
    }
}

}  // namespace core
