#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/SignalBus.h"

namespace engine {

// Hands out services by type. A scene's container sees its own bindings and signals, and those of its parent.
class Container {
public:
    explicit Container(const Container* parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    // Binds an object that somebody else owns.
    template <class Service>
    void Bind(Service& instance) {
        _bindings.insert_or_assign(typeid(Service), &instance);
    }

    // Creates and binds an object that lives as long as the container.
    template <class Service, class... Arguments>
    Service& Make(Arguments&&... arguments) {
        auto instance = std::make_shared<Service>(std::forward<Arguments>(arguments)...);
        if constexpr (std::derived_from<Service, Living>) {
            _living.push_back(instance.get());
        }
        Bind(*instance);
        _owned.push_back(instance);
        return *instance;
    }

    template <class Service>
    Service& Resolve() const {
        return *static_cast<Service*>(Require(typeid(Service)));
    }

    template <class Service>
    Service* TryResolve() const {
        return static_cast<Service*>(Find(typeid(Service)));
    }

    // The container of the whole run.
    const Container& Root() const { return _parent ? _parent->Root() : *this; }

    SignalBus& Signals() { return _signals; }
    const SignalBus& Signals() const { return _signals; }

private:
    void* Find(std::type_index service) const;
    void* Require(std::type_index service) const;

    const Container* _parent;
    SignalBus _signals;
    std::unordered_map<std::type_index, void*> _bindings;
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<Living*> _living;
};

}  // namespace engine
