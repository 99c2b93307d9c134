#pragma once

#include <deque>

#include "meta/path_map/motion/MapDrag.h"

namespace meta {

// How far an endless strip of city blocks has been scrolled.
struct ScrollerState {
    static constexpr double offset = 8.75;
    static constexpr int cityCount = 5;
    static constexpr int kLevelsPerBlock = 5;

    enum class Recycle { Nothing, TopToBottom, BottomToTop };

    // Counts a change of the strip's height. At most one block has to change ends for it.
    Recycle Move(double deltaToAdd);
    // How far a drag may move the strip: a block at a time, and no further up near the first levels.
    double AllowedStep(double wanted) const;

    // Within the present block.
    double delta = 0;
    int currLevel = 15;

private:
    Recycle CheckSwap();
};

// An endless strip of five city blocks: the one that leaves at one end comes back at the other.
class MapController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cityPrefab MEMBER cityPrefab REQUIRED)

public:
    const ScrollerState& State() const { return _state; }

    // Shifts the strip by that many world units.
    void Move(double deltaToAdd);

protected:
    void Start() override;

private:
    void Swap(bool isUp);

    QQmlComponent* cityPrefab = nullptr;
    // From the bottom to the top.
    std::deque<engine::Node*> cities;
    ScrollerState _state;
};

// Drags the strip of city blocks.
class MapInput : public meta::MapDrag {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::MapController* mapController MEMBER mapController REQUIRED)

public:
    void Map(engine::Vec2 prevPosition, engine::Vec2 curPosition) const;
    void SetPosition(engine::Vec2 position) const;

protected:
    void OnDragged(engine::Vec2 prevPosition, engine::Vec2 curPosition) override { Map(prevPosition, curPosition); }

private:
    MapController* mapController = nullptr;
};

}  // namespace meta
