#pragma once

#include <memory>

#include "engine/base/Event.h"

namespace core {

// The wait for an answer that no waiting popup covers. It lasts as long as that popup would, so that a call that is
// never answered locks nothing for good. Copies share the wait.
class Patience {
public:
    // A wait that is over.
    Patience() = default;
    // onGaveUp runs at most once, and not after the lifetime has ended.
    Patience(const engine::LifetimeRef& life, engine::Action onGaveUp);
    // For an answer that is bound to the account: once another account is in, it comes to nobody, and the wait gives
    // up at once.
    Patience(const engine::LifetimeRef& life, const engine::LifetimeRef& account, engine::Action onGaveUp);

    bool IsOver() const { return !_wait || !_wait->Alive(); }
    // For the call's answer.
    void End() const;
    // For the call's failure: it gives up at once.
    engine::Action OnFailure() const { return _giveUp; }

private:
    std::shared_ptr<engine::Lifetime> _wait;
    engine::Action _giveUp;
    std::shared_ptr<engine::Registration> _onAccountEnd;
};

}  // namespace core
