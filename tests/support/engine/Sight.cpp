/*
 * Answers what of a QQuickItem tree is shown, uncovered and within reach of a tap, without keeping
 * any state. CollectShown walks the tree in drawing order, and the searches by name, the label
 * texts and Seen build on its list. CanTap instead traces a press from the content item down
 * through Receiver. Positions pass through engine::Stage::Current(), so those functions need a
 * current stage.
 */
#include "support/engine/Sight.h"

#include "engine/Engine.h"
#include "engine/scene/Stage.h"

namespace test::sight {
namespace {

// Serves both as the least opacity and scale that count as visible and as the slack below full
// strength, which thus begins at 0.99.
constexpr double kUnnoticeable = 0.01;

// Tests the item's own opacity and scale; those of its ancestors take effect in CollectShown,
// which drops the whole branch.
bool IsVisibleToThePlayer(const QQuickItem& item) {
    return item.isVisible() && item.opacity() > kUnnoticeable && item.scale() > kUnnoticeable;
}

// Opacity multiplies down the tree: an item at 0.5 in a parent at 0.9 is drawn at 0.45.
double EffectiveOpacity(const QQuickItem& item) {
    double opacity = 1;
    for (const QQuickItem* step = &item; step; step = step->parentItem()) {
        opacity *= step->opacity();
    }
    return opacity;
}

QRectF RectInScene(const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
}

// A backdrop, a picture as wide as the window at full strength, hides whatever lies under it.
bool IsCover(const QQuickItem* item) {
    // A picture without a source draws nothing and so hides nothing. The effective opacity counts,
    // so a full picture on a page that is fading at 0.5 is no cover. Height is not tested here, as
    // Seen compares the whole rectangles.
    const auto* picture = qobject_cast<const engine::Picture*>(item);
    return picture && item->window() && !picture->Source().empty() && EffectiveOpacity(*item) >= 1 - kUnnoticeable &&
           RectInScene(*item).width() >= item->window()->width();
}

QList<QQuickItem*> ChildrenInDrawingOrder(const QQuickItem& item) {
    QList<QQuickItem*> children = item.childItems();
    // Most are in order already, and then the list need not be copied.
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z)) {
        // Must be stable, because siblings of equal z are drawn in child order: z values 0, 1, 0
        // give the first, the third, then the second.
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    }
    return children;
}

// Puts an item before its children, which are drawn over it. A hidden item ends the walk for
// everything below it.
void CollectShown(QQuickItem& item, std::vector<QQuickItem*>& shown) {
    if (IsVisibleToThePlayer(item)) {
        shown.push_back(&item);
        const QList<QQuickItem*> children = ChildrenInDrawingOrder(item);
        for (QQuickItem* child : children) {
            CollectShown(*child, shown);
        }
    }
}

// The item that a press at this point of the window goes to.
QQuickItem* Receiver(QQuickItem& item, QPointF point) {
    // Being outside rules out the children only if the item clips, since they may reach beyond its
    // bounds otherwise.
    const bool inside = item.contains(item.mapFromScene(point));
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !inside)) {
        return nullptr;
    }
    const QList<QQuickItem*> children = ChildrenInDrawingOrder(item);
    // From the top down, so the first child to take the press wins. Null from a branch lets the
    // press fall through to the sibling beneath.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* receiver = Receiver(**child, point)) {
            return receiver;
        }
    }
    // The item's own turn comes after its children, which lie above it. The root has no parent and
    // is never the receiver.
    return inside && item.acceptedMouseButtons().testFlag(Qt::LeftButton) && item.parentItem() ? &item : nullptr;
}

}  // namespace

std::vector<QQuickItem*> Shown(QQuickItem& root) {
    std::vector<QQuickItem*> shown;
    CollectShown(root, shown);
    return shown;
}

// Narrows step by step: "popup/close" first collects the shown items named popup, then those named
// close at any depth inside them.
std::vector<QQuickItem*> FindAll(QQuickItem& root, const std::string& name) {
    std::vector<QQuickItem*> found{&root};
    for (const QString& step : QString::fromStdString(name).split('/')) {
        // Takes the matches of the last step out of the list, which leaves it empty for those of
        // this step.
        for (QQuickItem* outer : std::exchange(found, {})) {
            std::ranges::copy_if(Shown(*outer), std::back_inserter(found),
                                 [&](QQuickItem* item) { return item != outer && item->objectName() == step; });
        }
    }
    return found;
}

std::vector<QQuickItem*> Seen(QQuickItem& root) {
    std::vector<QQuickItem*> seen = Shown(root);
    std::vector<QRectF> covers;
    // From the top down, so that each item meets only the covers drawn above it.
    for (auto item = seen.rbegin(); item != seen.rend(); ++item) {
        const QRectF rect = RectInScene(**item);
        // One cover must contain the whole item; a part that sticks out keeps it seen. The test
        // precedes the adding of a cover, so no cover hides itself.
        if (std::ranges::any_of(covers, [&rect](const QRectF& cover) { return cover.contains(rect); })) {
            *item = nullptr;
        } else if (IsCover(*item)) {
            covers.push_back(rect);
        }
    }
    // Removed only after the walk, since erasing during it would invalidate the iterators.
    std::erase(seen, nullptr);
    return seen;
}

std::vector<std::string> LabelTexts(QQuickItem& root) {
    std::vector<std::string> texts;
    for (QQuickItem* item : Shown(root)) {
        if (const auto* label = qobject_cast<engine::Label*>(item); label && !label->Text().empty()) {
            texts.push_back(label->Text());
        }
    }
    return texts;
}

bool CanTap(QQuickItem& item) {
    // Converts the centre just as a real tap does, so the pixel tested is the pixel that would be
    // pressed.
    QQuickItem* receiver =
        item.window() ? Receiver(*item.window()->contentItem(), ToWindow(PositionOf(item))) : nullptr;
    const auto* area = qobject_cast<engine::PointerArea*>(receiver);
    // The press may land on something inside the item, such as the pointer area of a button. A
    // pointer area must also be ready to react.
    return receiver && (receiver == &item || item.isAncestorOf(receiver)) && (!area || area->IsInteractable());
}

QQuickItem* FindTappable(QQuickItem& root, const std::string& name) {
    const std::vector<QQuickItem*> items = FindAll(root, name);
    // Searches from the top but passes over what cannot be tapped: if the upper of two items is
    // disabled, the lower one can still be found.
    const auto found = std::find_if(items.rbegin(), items.rend(), [](auto* item) { return CanTap(*item); });
    return found == items.rend() ? nullptr : *found;
}

engine::Vec2 PositionOf(const QQuickItem& item) {
    return engine::Stage::Current().WindowToWorld(item.mapToScene(item.boundingRect().center()));
}

QPoint ToWindow(engine::Vec2 world) {
    return engine::Stage::Current().WorldToWindow(world).toPoint();
}

}  // namespace test::sight
