#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Event.h"

namespace engine {

// Carries typed signals between components that do not know each other. A scene's bus adds its own declarations
// to those of its parent; using a signal that neither declares is an error.
class SignalBus {
public:
    explicit SignalBus(const SignalBus* parent = nullptr) : _parent(parent) {}

    template <class Signal>
    void Declare() {
        _channels.emplace(typeid(Signal), std::make_shared<Event<Signal>>());
    }

    template <class Signal>
    void Subscribe(const LifetimeRef& life, Event<Signal>::Handler handler) const {
        Channel<Signal>().Subscribe(life, std::move(handler));
    }

    template <class Signal>
    void Fire(const Signal& signal) const {
        Channel<Signal>().Raise(signal);
    }

private:
    template <class Signal>
    Event<Signal>& Channel() const {
        return *static_cast<Event<Signal>*>(Find(typeid(Signal)));
    }

    void* Find(std::type_index signal) const;

    const SignalBus* _parent;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _channels;
};

}  // namespace engine
