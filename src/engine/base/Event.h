#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"

namespace engine {

// A callback that may be absent.
using Action = std::function<void()>;

// Calls a callback if there is one. It runs on a copy, so it may clear or replace the field that held it.
template <class... Parameters, class... Arguments>
void Invoke(std::function<void(Parameters...)> callback, Arguments&&... arguments) {
    if (callback) {
        callback(std::forward<Arguments>(arguments)...);
    }
}

// Something that happens, and those who listen to it. Hand it out as a const reference to keep Raise to yourself.
// A handler may subscribe, unsubscribe, raise again or destroy the event.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(const Arguments&...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Subscribe(const LifetimeRef& life, Handler handler) const {
        if (!life.Alive()) {
            return;
        }
        auto slot = std::make_shared<Slot>(life, std::move(handler));
        slot->onEnd = life.OnEnd([this, weak = std::weak_ptr(slot)] { std::erase(_slots, weak.lock()); });
        _slots.push_back(std::move(slot));
    }

    // Calls those subscribed at this moment, in the order in which they subscribed.
    void Raise(const Arguments&... arguments) {
        const auto slots = _slots;
        for (const auto& slot : slots) {
            if (slot->life.Alive()) {
                slot->handler(arguments...);
            }
        }
    }

    bool HasSubscribers() const { return !_slots.empty(); }

    void Clear() {
        for (const auto& slot : std::exchange(_slots, {})) {
            slot->life = {};
            slot->onEnd = {};
        }
    }

private:
    struct Slot {
        LifetimeRef life;
        Handler handler;
        Registration onEnd;
    };

    mutable std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace engine
