#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"

namespace engine {

class NodeTransform;

// An object of a scene. Its positions are those of its centre, with y pointing up: local ones in canvas units from
// the centre of its parent, world ones in world units from the centre of the screen.
//
// Moving a node shifts it from the place that its QML layout gives it, so anchors and tweens never fight.
class Node : public QQuickItem, public Living {
    Q_OBJECT
    QML_ELEMENT

public:
    // The reference screen is ten world units high.
    static constexpr double kCanvasUnitsPerWorldUnit = 192;

    explicit Node(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
    ~Node() override { EndLife(); }

    // Whether it is shown: it and all its parents are switched on.
    bool IsActive() const { return isVisible(); }
    void SetActive(bool active) { setVisible(active); }

    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const { return ToWorld({}); }
    void SetWorldPosition(Vec2 position);
    // Back to the place that the layout gives it.
    void ResetPosition();

    // Between the world and this node's own space, in which its children have their local positions.
    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;
    bool Contains(Vec2 world) const;

    Vec2 Size() const { return {width(), height()}; }
    // Keeps the centre where it is.
    void SetSize(Vec2 size);

    double Scale() const { return scale(); }
    void SetScale(double scale) { setScale(scale); }
    // A scale for each axis, on top of Scale; a negative one mirrors.
    Vec2 Stretch() const;
    void SetStretch(Vec2 stretch);

    // In degrees, counter-clockwise.
    double Rotation() const { return -rotation(); }
    void SetRotation(double degrees) { setRotation(-degrees); }

    // The opacity of the node together with its children.
    double Alpha() const { return opacity(); }
    void SetAlpha(double alpha) { setOpacity(alpha); }

    // Shows it under another parent, in the same place on screen. It still goes when its first owner does.
    void SetParent(QQuickItem& parent);
    void BringToFront();

    // Ends the lifetimes of the node and its children now; their memory goes at the end of the frame.
    void Destroy();

protected:
    // The last call before the lifetime ends.
    virtual void Retire() {}

private:
    Vec2 LayoutPosition() const;
    NodeTransform& Transform();

    NodeTransform* _transform = nullptr;
    bool _destroyed = false;
};

// The items of that type at and below the root, parents first.
template <class Wanted>
std::vector<Wanted*> FindAll(QQuickItem& root, std::vector<Wanted*> found = {}) {
    if (auto* wanted = dynamic_cast<Wanted*>(&root)) {
        found.push_back(wanted);
    }
    for (QQuickItem* child : root.childItems()) {
        found = FindAll<Wanted>(*child, std::move(found));
    }
    return found;
}

// The nearest item of that type at or above the given one, if there is any.
template <class Wanted>
Wanted* FindAbove(QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (auto* wanted = dynamic_cast<Wanted*>(item)) {
            return wanted;
        }
    }
    return nullptr;
}

// Whether the first item is drawn over the second.
bool IsDrawnAbove(const QQuickItem& item, const QQuickItem& other);

}  // namespace engine
