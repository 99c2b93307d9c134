#pragma once

#include <stdexcept>

namespace engine {

// A service of the engine that is in reach from anywhere while it exists. Whoever runs the game, or a test, owns
// the one instance.
template <class Service>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static Service& Current() {
        if (!_current) {
            throw std::logic_error("An engine service was used while the engine is not running");
        }
        return static_cast<Service&>(*_current);
    }

private:
    friend Service;

    Ambient() {
        if (_current) {
            throw std::logic_error("An engine service was started twice");
        }
        _current = this;
    }

    ~Ambient() { _current = nullptr; }

    static inline Ambient* _current = nullptr;
};

}  // namespace engine
