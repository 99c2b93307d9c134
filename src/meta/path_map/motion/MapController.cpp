/*
 * Scrolls a strip of five city blocks without end by moving the block that leaves one end to the
 * other. MapInput turns a drag into a wanted step, has ScrollerState limit it and passes the
 * result to MapController::Move, which shifts the whole strip and swaps a block when the state
 * asks for it.
 */
#include "meta/path_map/motion/MapController.h"

#include "engine/base/Log.h"
#include "meta/path_map/motion/MapUnits.h"

namespace meta {

using engine::Vec2;

namespace {

// The strip is at its lower end from this level down.
constexpr int kLastLevelOfBottom = 9;

}  // namespace

ScrollerState::Recycle ScrollerState::Move(double deltaToAdd) {
    delta += std::clamp(deltaToAdd, -offset, offset);
    return CheckSwap();
}

ScrollerState::Recycle ScrollerState::CheckSwap() {
    if (std::abs(delta) <= offset) {
        return Recycle::Nothing;
    }
    // From delta 6, a step of 4 gives 10: delta becomes 1.25, level 15 becomes 10 and the top
    // block goes to the bottom. A delta of exactly 8.75 swaps nothing.
    const int direction = delta > 0 ? 1 : -1;
    delta -= direction * offset;
    currLevel -= direction * kLevelsPerBlock;
    return direction > 0 ? Recycle::TopToBottom : Recycle::BottomToTop;
}

double ScrollerState::AllowedStep(double wanted) const {
    const double step = std::clamp(wanted, -offset, offset);
    return wanted > 0 && currLevel <= kLastLevelOfBottom && step + delta <= offset ? 0 : step;
}

void MapController::Start() {
    constexpr int kMiddle = ScrollerState::cityCount / 2;
    for (int block = 0; block < ScrollerState::cityCount; ++block) {
        cities.push_back(&Instantiate(cityPrefab, *this));
        // The blocks lie from -17.5 to 17.5 around the middle one, in the bottom-to-top order that
        // Swap relies on.
        SetMapPosition(*cities.back(), {0, (block - kMiddle) * ScrollerState::offset});
    }
}

void MapController::Move(double deltaToAdd) {
    // The strip shifts by the full value while the state counts at most one block, so callers must
    // keep to one block a call.
    SetMapPosition(*this, MapPositionOf(*this) + Vec2{0, deltaToAdd});
    if (const auto recycle = _state.Move(deltaToAdd); recycle != ScrollerState::Recycle::Nothing) {
        Swap(recycle == ScrollerState::Recycle::BottomToTop);
    }
}

void MapController::Swap(bool isUp) {
    constexpr Vec2 kBlock{0, ScrollerState::offset};
    if (isUp) {
        SetMapPosition(*cities.front(), MapPositionOf(*cities.back()) + kBlock);
    } else {
        SetMapPosition(*cities.back(), MapPositionOf(*cities.front()) - kBlock);
    }
    // Done after the placing, which still needs the old ends; then the moved block takes its new
    // place in the order.
    std::ranges::rotate(cities, isUp ? cities.begin() + 1 : cities.end() - 1);
}

void MapInput::Map(Vec2 prevPosition, Vec2 curPosition) const {
    SetPosition(MapPositionOf(*mapController) + prevPosition - curPosition);
}

void MapInput::SetPosition(Vec2 position) const {
    const double wanted = position.y - MapPositionOf(*mapController).y;
    if (wanted != 0) {
        engine::Log::Info("{}", wanted);
        engine::Log::Info("Curr Level {}", mapController->State().currLevel);
        mapController->Move(mapController->State().AllowedStep(wanted));
    }
}

}  // namespace meta
