/*
 * Runs a level marker: its state, its stars and its response to the pointer. While enabled, it
 * grows under the pointer and shrinks under a press, and a press that stays near its start raises
 * Selected with Number. PathMapSwitches can turn off both the scaling and the tap.
 */
#include "meta/path_map/MapLevel.h"

namespace meta {
namespace {

// The marker moves with the finger that drags the map, so only the way travelled tells a drag from a tap.
constexpr double kLongestTapTravel = 0.15;

}  // namespace

void MapLevel::UpdateState(bool isLocked, bool isComplete) {
    IsLocked = isLocked;
    IsComplete = isComplete;
    // One of the three nodes is active for any pair of flags; the effect stands for both equal, so
    // also for locked and complete together.
    Lock->SetActive(isLocked && !isComplete);
    Complete->SetActive(isComplete && !isLocked);
    currentLevelEffect->SetActive(isLocked == isComplete);
}

void MapLevel::UpdateStars(int starsCount) {
    StarsCount = starsCount;
    Q_EMIT starsCountChanged();
}

void MapLevel::UpdateStarsType(StarsType type, bool starsEnabled) {
    StarsHoster->SetActive(starsEnabled && type == StarsType::Separated);
    SolidStarsHoster->SetActive(starsEnabled && type == StarsType::Solid);
}

void MapLevel::OnEnable() {
    engine::Input::Current().OnPointerMove().Subscribe(WhileEnabled(),
                                                       [this](const auto& event) { FollowPointer(event.position); });
    _area->OnDown(WhileEnabled(), [this](const engine::PointerEvent& event) {
        _pressedAt = event.position;
        FollowPointer(event.position);
    });
    _area->OnUp(WhileEnabled(), [this](const auto&) { SetScale(_baseScale); });
    _area->OnClick(WhileEnabled(), [this] { OnTap(); });
}

void MapLevel::FollowPointer(engine::Vec2 position) {
    // Once dropped, the press stays dropped: a finger that goes 0.2 away and comes back no longer
    // taps.
    if (_pressedAt && (!_area->IsPressed() || Distance(*_pressedAt, position) > kLongestTapTravel)) {
        _pressedAt.reset();
    }
    if (!_switches->IsClickEnabled || !_area->Contains(position)) {
        SetScale(_baseScale);
    } else {
        SetScale(_baseScale * (_pressedAt ? ClickScale : OverScale));
    }
}

void MapLevel::OnTap() {
    // The press is used up even if taps are off, so it can't count later.
    if (std::exchange(_pressedAt, std::nullopt) && _switches->IsClickEnabled) {
        _selected.Raise(Number);
    }
}

void LevelValueSetter::SetNumber(int number) const {
    for (engine::Label* text : {_numberText, _numberTextLocked, _numberTextCompleted}) {
        text->SetText(std::to_string(number));
    }
    // This is the number that a tap on the marker reports, so it has to agree with the labels.
    _mapLevel->Number = number;
}

}  // namespace meta
