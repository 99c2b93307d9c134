/*
 * Looks up a signal's channel by type, from this bus up through its parents, so the nearest
 * declaration wins.
 */
#include "engine/base/SignalBus.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {

void* SignalBus::Find(std::type_index signal) const {
    for (const SignalBus* bus = this; bus; bus = bus->_parent) {
        if (const auto found = bus->_channels.find(signal); found != bus->_channels.end()) {
            return found->second.get();
        }
    }
    throw std::logic_error(fmt::format("[SignalBus] Signal {} is not declared here", signal.name()));
}

}  // namespace engine
