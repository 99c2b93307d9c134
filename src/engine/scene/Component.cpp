/*
 * Takes components through their life: Activate wakes a whole tree in passes, itemChange follows
 * visibility afterwards, and Retire closes it. They share SetEnabled and StartOnce, whose flags
 * let a callback run only on a real change.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"

namespace engine {

const Container& Component::Services() const {
    if (!_services) {
        throw std::logic_error(fmt::format("[{}] is not part of a running scene", metaObject()->className()));
    }
    return *_services;
}

void Component::Activate(QQuickItem& root, const Container& services) {
    const std::vector<Component*> components = FindAll<Component>(root);
    for (Component* component : components) {
        component->_services = &services;
        // WhileEnabled stays ended through Awake, until SetEnabled renews it.
        component->_enabledLife.End();
    }
    for (Component* component : components) {
        Guarded([component] { component->Awake(); });
    }
    for (Component* component : components) {
        // A component destroyed during the Awake pass is no longer alive, so it gets neither
        // OnEnable nor Start.
        component->_awake = component->Life().Alive();
        component->SetEnabled(component->_awake && component->IsActive());
    }
    for (Component* component : components) {
        component->StartOnce();
    }
}

void Component::SurviveSceneChanges() {
    for (Component* component : FindAll<Component>(*this)) {
        component->_services = &Services().Root();
    }
    Node& overlay = Stage::Current().OverlayLayer();
    // SetParent changes only where it is shown; without a new QObject owner, destroying the old
    // scene's root would still find and end it.
    setParent(&overlay);
    SetParent(overlay);
}

void Component::itemChange(ItemChange change, const ItemChangeData& data) {
    Node::itemChange(change, data);
    if (change == ItemVisibleHasChanged && _awake) {
        SetEnabled(IsActive());
        StartOnce();
    }
}

Node& Component::InstantiateNode(QQmlComponent* blueprint, QQuickItem& parent) const {
    if (!blueprint) {
        throw std::logic_error(fmt::format("[{}] was given no template", metaObject()->className()));
    }
    return Templates::Instantiate(*blueprint, parent, Services());
}

void Component::Retire() {
    if (std::exchange(_awake, false)) {
        SetEnabled(false);
        Guarded([this] { OnDestroy(); });
    }
}

void Component::SetEnabled(bool enabled) {
    // The lifetime is renewed before OnEnable, which can therefore use WhileEnabled, and has
    // already ended when OnDisable runs.
    if (std::exchange(_enabled, enabled) == enabled) {
        return;
    }
    if (enabled) {
        _enabledLife.Renew();
        Guarded([this] { OnEnable(); });
    } else {
        _enabledLife.End();
        Guarded([this] { OnDisable(); });
    }
}

void Component::StartOnce() {
    // Enabled is tested first, so a hidden component keeps its start for later.
    if (_enabled && !std::exchange(_started, true)) {
        Guarded([this] { Start(); });
    }
}

}  // namespace engine
