#pragma once

#include <QQmlComponent>

#include "engine/base/Container.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace engine {

// A piece of game logic that a scene or template places and hands its widgets to. When its template is
// instantiated, every component in it gets Awake; then those that are shown get OnEnable, and then Start.
class Component : public engine::Node {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Node::Node;

    // The container of the scene or of the run that this component was created in.
    const Container& Services() const;
    const SignalBus& Signals() const { return Services().Signals(); }

    // Brings the components at and below the root to life.
    static void Activate(QQuickItem& root, const Container& services);

protected:
    virtual void Awake() {}
    // Once, when the component is first shown.
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Lasts from OnEnable to OnDisable.
    LifetimeRef WhileEnabled() const { return _enabledLife; }

    // Takes this object out of its scene for the rest of the run, and with it out of the scene's container.
    void SurviveSceneChanges();

    // Creates a template's object under the parent; it has started when this returns.
    template <class Root = Node>
    Root& Instantiate(QQmlComponent* blueprint, QQuickItem& parent) const {
        return dynamic_cast<Root&>(InstantiateNode(blueprint, parent));
    }

    template <class Target>
    Tweens<Target> Animate(Target& target) const {
        return {Life(), target};
    }

    template <class Target>
    static Tweens<Target> Animate(const LifetimeRef& life, Target& target) {
        return {life, target};
    }

    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    Node& InstantiateNode(QQmlComponent* blueprint, QQuickItem& parent) const;
    void Retire() final;
    void SetEnabled(bool enabled);
    void StartOnce();

    const Container* _services = nullptr;
    Lifetime _enabledLife{Life()};
    bool _awake = false;
    bool _enabled = false;
    bool _started = false;
};

// A component's dependency, taken from its container on first use: Injected<Client> _client{this};
template <class Service>
class Injected {
public:
    explicit Injected(const Component* owner) : _owner(owner) {}

    Service* operator->() const { return &**this; }

    Service& operator*() const {
        if (!_service) {
            _service = &_owner->Services().template Resolve<Service>();
        }
        return *_service;
    }

private:
    const Component* _owner;
    mutable Service* _service = nullptr;
};

// Fills its scene's container before any component of the scene wakes.
class Installer : public engine::Node {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Node::Node;

    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine
