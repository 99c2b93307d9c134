#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace engine {

// The tweens that any node can play. Each ends with the lifetime, or with the node.
class NodeTweens {
public:
    NodeTweens(LifetimeRef life, Node& node) : _life(std::move(life)), _node(node) {}

    Tween Move(Vec2 world, Seconds duration) const;
    Tween LocalMove(Vec2 local, Seconds duration) const;
    // Hops to a world position; the height of a hop is in world units.
    Tween Jump(Vec2 world, double height, int jumps, Seconds duration) const;
    // From where the node is through all the points, on a Catmull-Rom curve and at an even pace.
    Tween Path(std::vector<Vec2> world, Seconds duration) const;
    Tween LocalPath(std::vector<Vec2> local, Seconds duration) const;

    Tween Scale(double scale, Seconds duration) const;
    Tween Stretch(Vec2 stretch, Seconds duration) const;
    Tween Resize(Vec2 size, Seconds duration) const;
    // Swings the scale by that amount, ever less, and leaves it as it was. A swing back below the rest goes that share
    // of the way that a swing up goes.
    Tween Punch(double amount, Seconds duration, int swings = 3, double elasticity = 1) const;
    Tween Rotate(double degrees, Seconds duration) const;
    Tween Fade(double alpha, Seconds duration) const;

protected:
    template <class Target, class Get, class Set, class Value>
    Tween Towards(Target& target, Get get, Set set, Value to, Seconds duration) const {
        return Start(duration, [&target, get, set, to]() -> Tween::Apply {
            return [&target, set, to, from = Value((target.*get)())](double t) { (target.*set)(Lerp(from, to, t)); };
        });
    }

private:
    using Position = Vec2 (Node::*)() const;
    using SetPosition = void (Node::*)(Vec2);

    Tween Start(Seconds duration, Tween::Begin begin) const;
    Tween Along(Position get, SetPosition set, std::vector<Vec2> points, Seconds duration) const;

    LifetimeRef _life;
    Node& _node;
};

// Adds the tweens that only some widgets can play.
template <class Target>
class Tweens : public NodeTweens {
public:
    Tweens(LifetimeRef life, Target& target) : NodeTweens(std::move(life), target), _target(target) {}

    Tween Tint(Color color, Seconds duration) const {
        return Towards(_target, &Target::GetColor, &Target::SetColor, color, duration);
    }

    Tween Fill(double amount, Seconds duration) const {
        return Towards(_target, &Target::FillAmount, &Target::SetFillAmount, amount, duration);
    }

private:
    Target& _target;
};

template <class Target>
Tweens<Target> Animate(const LifetimeRef& life, Target& target) {
    return {life, target};
}

}  // namespace engine
