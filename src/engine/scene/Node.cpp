/*
 * Places nodes by their centre with y up, and converts between that, Qt's top-left coordinates and
 * the world. A node's position is its layout position plus a shift held in a NodeTransform, so the
 * setters store only the difference and leave x and y to QML. Destroy ends a whole tree in stages,
 * and IsDrawnAbove compares places in the item tree.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include <QMatrix4x4>

#include "engine/scene/Stage.h"

namespace engine {

// Holds what game code adds to the layout: a shift, and a stretch about the centre.
class NodeTransform : public QQuickTransform {
public:
    explicit NodeTransform(Node& node) : QQuickTransform(&node), _node(node) { appendToItem(&node); }

    void applyTo(QMatrix4x4* matrix) const override {
        const QVector3D centre(_node.boundingRect().center());
        // Read from the last call up: the centre goes to the origin, is stretched there, then goes
        // back with the shift added, whose y is negated because Qt's points down.
        matrix->translate(QVector3D(QPointF(shift.x, -shift.y)) + centre);
        matrix->scale(static_cast<float>(stretch.x), static_cast<float>(stretch.y));
        matrix->translate(-centre);
    }

    using QQuickTransform::update;

    Vec2 shift;
    Vec2 stretch{1, 1};

private:
    const Node& _node;
};

namespace {

Vec2 Centred(const QQuickItem& item, QPointF point) {
    // In an item of 200 by 100, the point (150, 25) from the top left becomes (50, 25) from the
    // centre.
    return {point.x() - item.width() / 2, item.height() / 2 - point.y()};
}

QPointF FromTopLeft(const QQuickItem& item, Vec2 point) {
    return {point.x + item.width() / 2, item.height() / 2 - point.y};
}

Vec2 FromWorld(const QQuickItem& item, Vec2 world) {
    return Centred(item, item.mapFromScene(Stage::Current().WorldToWindow(world)));
}

// The item's place among its siblings, for each level from the window down to it.
std::vector<std::pair<double, qsizetype>> DrawingOrder(const QQuickItem& item) {
    std::vector<std::pair<double, qsizetype>> order;
    for (const QQuickItem* level = &item; level->parentItem(); level = level->parentItem()) {
        order.emplace(order.begin(), level->z(), level->parentItem()->childItems().indexOf(level));
    }
    return order;
}

}  // namespace

Vec2 Node::LocalPosition() const {
    return LayoutPosition() + (_transform ? _transform->shift : Vec2{});
}

void Node::SetLocalPosition(Vec2 position) {
    // With the layout at (10, 0), a request for (30, 5) stores (20, 5). If the layout later moves,
    // the node moves along with it.
    Transform().shift = position - LayoutPosition();
    _transform->update();
}

void Node::SetWorldPosition(Vec2 position) {
    if (parentItem()) {
        SetLocalPosition(FromWorld(*parentItem(), position));
    }
}

void Node::ResetPosition() {
    SetLocalPosition(LayoutPosition());
}

Vec2 Node::ToWorld(Vec2 local) const {
    return Stage::Current().WindowToWorld(mapToScene(FromTopLeft(*this, local)));
}

Vec2 Node::ToLocal(Vec2 world) const {
    return FromWorld(*this, world);
}

bool Node::Contains(Vec2 world) const {
    return contains(FromTopLeft(*this, ToLocal(world)));
}

void Node::SetSize(Vec2 size) {
    // Resizing holds the top left corner, so widening from 100 to 200 would move the centre by 50;
    // setting the old position again takes that back.
    const Vec2 position = LocalPosition();
    setSize({size.x, size.y});
    SetLocalPosition(position);
}

Vec2 Node::Stretch() const {
    return _transform ? _transform->stretch : Vec2{1, 1};
}

void Node::SetStretch(Vec2 stretch) {
    Transform().stretch = stretch;
    _transform->update();
}

void Node::SetParent(QQuickItem& parent) {
    // Read before the parent changes. Only the position is carried over; scale and rotation
    // combine with those of the new parent.
    const Vec2 position = WorldPosition();
    setParentItem(&parent);
    SetWorldPosition(position);
}

void Node::BringToFront() {
    if (parentItem() && parentItem()->childItems().constLast() != this) {
        stackAfter(parentItem()->childItems().constLast());
    }
}

void Node::Destroy() {
    if (_destroyed) {
        return;
    }
    // Both what is shown under this node and what it owns but has lent to another parent.
    std::vector<Node*> doomed = FindAll<Node>(*this);
    std::ranges::copy(findChildren<Node*>(), std::back_inserter(doomed));
    // The two searches overlap, so this drops the second mention of a node, as well as those
    // destroyed earlier.
    std::erase_if(doomed, [](Node* node) { return std::exchange(node->_destroyed, true); });

    // All are retired before any lifetime ends, so OnDestroy can still rely on the other nodes of
    // the tree being alive.
    std::ranges::for_each(doomed, &Node::Retire);
    std::ranges::for_each(doomed, &Node::EndLife);
    setVisible(false);
    deleteLater();
}

Vec2 Node::LayoutPosition() const {
    return parentItem() ? Centred(*parentItem(), position() + boundingRect().center()) : Vec2{};
}

NodeTransform& Node::Transform() {
    if (!_transform) {
        _transform = new NodeTransform(*this);
    }
    return *_transform;
}

bool IsDrawnAbove(const QQuickItem& item, const QQuickItem& other) {
    // The first level that differs decides, by z and then by sibling index. A node's order begins
    // with its parent's and is longer, so it counts as above the parent.
    return DrawingOrder(item) > DrawingOrder(other);
}

}  // namespace engine
