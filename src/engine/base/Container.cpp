#include "engine/base/Container.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {

Container::Container(const Container* parent) : _parent(parent), _signals(parent ? &parent->_signals : nullptr) {}

// Every lifetime ends before any object goes, so that no clean-up meets a service that is already gone.
Container::~Container() {
    for (; !_living.empty(); _living.pop_back()) {
        _living.back()->EndLife();
    }
    while (!_owned.empty()) {
        _owned.pop_back();
    }
}

void* Container::Find(std::type_index service) const {
    if (const auto found = _bindings.find(service); found != _bindings.end()) {
        return found->second;
    }
    return _parent ? _parent->Find(service) : nullptr;
}

void* Container::Require(std::type_index service) const {
    if (void* instance = Find(service)) {
        return instance;
    }
    throw std::logic_error(fmt::format("[Container] Nothing is bound to {}", service.name()));
}

}  // namespace engine
