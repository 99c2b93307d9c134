#include "engine/base/Lifetime.h"

#include <map>

#include "engine/base/Log.h"

namespace engine {

struct detail::LifetimeState {
    // The parent is asked too, so that a child is over from the moment its parent starts to clean up.
    bool Alive() const { return !ended && (!parent || parent->Alive()); }

    void End() {
        ended = true;
        while (!cleanUps.empty()) {
            auto newest = cleanUps.extract(std::prev(cleanUps.end()));
            Guarded(newest.mapped());
        }
    }

    bool ended = false;
    std::shared_ptr<LifetimeState> parent;
    std::uint64_t nextId = 0;
    std::map<std::uint64_t, std::function<void()>> cleanUps;
};

Registration& Registration::operator=(Registration&& other) noexcept {
    Withdraw();
    _state = std::move(other._state);
    _id = other._id;
    return *this;
}

void Registration::Withdraw() {
    if (const auto state = std::exchange(_state, {}).lock()) {
        // Taken out first: what the clean-up has captured may withdraw others as it is destroyed.
        const auto withdrawn = state->cleanUps.extract(_id);
    }
}

bool LifetimeRef::Alive() const {
    return _state && _state->Alive();
}

Registration LifetimeRef::OnEnd(std::function<void()> cleanUp) const {
    if (!Alive()) {
        cleanUp();
        return {};
    }
    const std::uint64_t id = _state->nextId++;
    _state->cleanUps.emplace(id, std::move(cleanUp));
    return {_state, id};
}

Lifetime::Lifetime() {
    Begin();
}

Lifetime::Lifetime(LifetimeRef parent) : _parent(std::move(parent._state)) {
    if (_parent) {
        Begin();
    }
}

void Lifetime::End() {
    // A copy, because a clean-up may renew or destroy this very object.
    if (const auto state = _state) {
        state->End();
    }
}

LifetimeRef Lifetime::Renew() {
    if (const auto previous = _state) {
        Begin();
        LifetimeRef renewed = *this;
        previous->End();
        return renewed;
    }
    return {};
}

void Lifetime::Begin() {
    _state = std::make_shared<detail::LifetimeState>();
    _state->parent = _parent;
    if (_parent) {
        _onParentEnd = LifetimeRef(_parent).OnEnd([state = _state] { state->End(); });
    }
}

}  // namespace engine
