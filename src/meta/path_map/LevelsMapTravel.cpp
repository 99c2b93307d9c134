/*
 * Takes the player from a tapped marker to its level. A tap turns further taps off and asks the
 * backend to start the level; the answer leads to an offer of hearts, or to _levelSelected and,
 * unless IsConfirmationEnabled is set, to a teleport or a walk. Both ways refuse a locked level,
 * record _characterLevel and end in RaiseLevelReached, which a quiet teleport leaves out. A locked
 * level, a failed start and a lack of hearts each give the taps back on their own path.
 */
#include "core/SceneNames.h"
#include "core/popups/Patience.h"
#include "core/popups/models/NoticeModels.h"
#include "core/popups/models/StoreModels.h"
#include "meta/path_map/LevelsMap.h"
#include "meta/path_map/motion/MapUnits.h"

// What follows a tap on a marker: the start of its level, and the character's way there.
namespace meta {

using engine::Log;

namespace {

constexpr engine::Seconds kWalkDuration{1};

}  // namespace

void LevelsMap::OnLevelSelected(int number) {
    _switches->IsClickEnabled = false;
    if (IsLevelLocked(number)) {
        ShowLevelLocked();
        return;
    }
    // An answer that comes after the taps are back still starts the level.
    const core::Patience patience(Life(), ClientGRPC->AccountLife(), [this, number] { OnStartFailed(number); });
    const auto onAnswer = [this, number, patience](const crossword::ResponseStartLevelDto& data) {
        patience.End();
        CallBackAfterNextLevel(data, number);
    };
    ClientGRPC->StartLevel(Life(), number, onAnswer, patience.OnFailure());
}

void LevelsMap::CallBackAfterNextLevel(const crossword::ResponseStartLevelDto& data, int number) {
    if (data.isnewlevel() && _playerController->GetHeartValue() <= 0) {
        OfferHearts();
        return;
    }
    // The answer comes some time after the tap, so the lock is asked about again. GoToLevel makes
    // the same check for itself.
    if (!IsLevelLocked(number)) {
        _levelSelected.Raise({number});
    }
    if (!IsConfirmationEnabled) {
        GoToLevel(number);
    }
}

// A backend may refuse a new level outright to a player without hearts.
void LevelsMap::OnStartFailed(int number) {
    // With a count of 5, a failed start of level 5 at zero hearts brings the offer, while one of
    // level 3 just gives the taps back.
    if (number == GetNotLockedLevelsCount() && _playerController->GetHeartValue() <= 0) {
        OfferHearts();
    } else {
        _switches->IsClickEnabled = true;
    }
}

engine::Task<> LevelsMap::ShowLevelLocked() {
    const auto notice = std::make_shared<core::LevelLockedPopupModel>("Please complete previous levels.");
    co_await _popupManager->ShowPopup(core::PopupNames::LEVEL_LOCKED_POUP, notice);
    _switches->IsClickEnabled = true;
}

engine::Task<> LevelsMap::OfferHearts() {
    const auto offer = std::make_shared<core::BuyHeartsPopupModel>();
    // Set before the popup is shown, so that closing it finds the callback. The taps return on
    // closing, not when the await below ends.
    offer->CloseCallback = Life().Guard([this] { _switches->IsClickEnabled = true; });
    co_await _popupManager->ShowPopup(core::PopupNames::BUY_HEARTS_POUP, offer);
    Log::Info("DONT HAVE HEARTS FOR START LEVEL!");
}

void LevelsMap::GoToLevel(int number) {
    switch (_translationType) {
        case Teleportation: TeleportToLevelInternal(number, false); break;
        case Walk: WalkToLevelInternal(number); break;
    }
}

void LevelsMap::SetCameraToCharacter() const {
    if (_cameraPlacer) {
        _cameraPlacer->PlaceCamerInMetaMapCenter(_waypointsMover.Position().Value());
    }
}

void LevelsMap::TeleportToLevelInternal(int number, bool isQuietly) {
    if (IsLevelLocked(number)) {
        Log::Info("Can't jump to locked level number {}.", number);
        return;
    }
    // Stopped first, or a walk still under way could carry the character off its new place. Levels
    // count from 1 and waypoints from 0, so level 7 is at index 6.
    _waypointsMover.Stop();
    _waypointsMover.Place(_path.GetClampedPosition(number - 1));
    _characterLevel = number;
    if (!isQuietly) {
        RaiseLevelReached(number);
    }
}

void LevelsMap::WalkToLevelInternal(int number) {
    if (IsLevelLocked(number)) {
        Log::Info("Can't go to locked level number {}.", number);
        return;
    }
    _waypointsMover.Stop();
    // _characterLevel changes as the walk begins, not when it ends. From level 3 to 6, from is 2,
    // target 5 and beyond 6; from 6 back to 3 they are 5, 2 and 1.
    const int from = std::exchange(_characterLevel, number) - 1;
    const int target = number - 1;
    // The mover stops one waypoint short of the one it is given.
    const int beyond = target + std::clamp(target - from, -1, 1);
    _waypointsMover.Move(from, beyond, true, kWalkDuration, [this, number] { RaiseLevelReached(number); });
}

void LevelsMap::MoveCharacter(engine::Vec2 position) const {
    constexpr double kSmallestTurn = 0.001;
    // Measured before the position is set, as it needs the old place. An almost vertical step
    // keeps the last facing.
    const double sideways = position.x - MapPositionOf(*_character).x;
    if (IsWalking() && std::abs(sideways) > kSmallestTurn) {
        _character->SetStretch({std::copysign(1.0, sideways), 1});
    }
    SetMapPosition(*_character, position);
}

void LevelsMap::RaiseLevelReached(int number) {
    const MapLevel* marker = GetLevel(number);
    if (const auto scene = marker ? core::SceneNamed(marker->SceneName.toStdString()) : std::nullopt) {
        _scenes->LoadScene(*scene);
    }
    _levelReached.Raise({number});
}

}  // namespace meta
