#pragma once

#include "engine/scene/Node.h"

namespace meta {

// The path map is measured in world units from the centre of a node's parent, and not of the screen.
inline engine::Vec2 MapPositionOf(const engine::Node& node) {
    return node.LocalPosition() / engine::Node::kCanvasUnitsPerWorldUnit;
}

inline void SetMapPosition(engine::Node& node, engine::Vec2 position) {
    node.SetLocalPosition(position * engine::Node::kCanvasUnitsPerWorldUnit);
}

}  // namespace meta
