#pragma once

#include <QQuickItem>
#include <string>
#include <vector>

#include "engine/base/Math.h"

// What a player can see and touch of a tree of items.
namespace test::sight {

// In drawing order, so the topmost is the last.
std::vector<QQuickItem*> Shown(QQuickItem& root);
// By objectName; "outer/inner" narrows the search.
std::vector<QQuickItem*> FindAll(QQuickItem& root, const std::string& name);
std::vector<std::string> LabelTexts(QQuickItem& root);
// What is shown and does not lie under a picture that fills the screen at full strength, in drawing order.
std::vector<QQuickItem*> Seen(QQuickItem& root);

// Whether a tap on its centre would reach it now.
bool CanTap(QQuickItem& item);
// The topmost item of that name that can be tapped, if there is one.
QQuickItem* FindTappable(QQuickItem& root, const std::string& name);

// Of its centre, in the world.
engine::Vec2 PositionOf(const QQuickItem& item);
QPoint ToWindow(engine::Vec2 world);

}  // namespace test::sight
