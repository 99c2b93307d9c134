/*
 * Lays the levels along one path and keeps blocks of markers alive only around the camera. Awake
 * builds the path and then listens to the camera, whose changes make and destroy blocks, and to
 * the mover, which carries the character. Blocks take their locks and trail from the player's
 * progress when they are made and again on UpdateMapLevels. Reset brings markers, character and
 * camera back in line with that progress.
 */
#include "meta/path_map/LevelsMap.h"

#include "meta/path_map/motion/MapUnits.h"

namespace meta {

using engine::Log;

namespace {

// How far a block's road and art may reach from its centre, in block heights.
constexpr double kBlockReach = 0.75;

}  // namespace

void LevelsMap::Awake() {
    // The user id goes in as a function, so that it can be asked for when needed instead of being
    // fixed here.
    _mapProgressManager = std::make_unique<PreferencesMapProgressManager>(
        Services().Resolve<engine::Preferences>(), [&player = *_playerController] { return player.GetUserId(); });
    // Comes before the subscriptions, since blocks and character both take their places from the
    // path.
    LayOutPath();
    _mapCamera->ViewChanged().Subscribe(Life(), [this] { KeepBlocksNearCamera(); });
    _waypointsMover.Position().Subscribe(Life(), [this](engine::Vec2 position) { MoveCharacter(position); });
    _waypointsMover.IsRunning().Subscribe(Life(), [this](bool isRunning) { _character->SetFlag(isRunning); });
    if (_levelManager) {
        _levelSelected.Subscribe(Life(), [this](LevelReachedEventArgs level) {
            _levelManager->LevelsMapOnLevelSelected(level.Number, [this] { _switches->IsClickEnabled = true; });
        });
    }
}

void LevelsMap::Start() {
    std::vector<CityFlagPlace> flags;
    for (const core::CityData& city : FlagSettings->CityMap) {
        flags.push_back({city.TypeCity, _path.GetClampedPosition(city.StartLevel - 1).y});
    }
    mapBackground->SetFlags(std::move(flags));
}

void LevelsMap::LayOutPath() {
    // A block's markers lie a little above its middle, so that the first of all stands clear of the screen's foot
    // when the camera rests at the map's origin.
    constexpr double kMiddleMarker = City::kMarkersCount / 2.0 - 1;
    const double step = cityHeight / City::kMarkersCount;
    // The last city's final level sets the length of the road, so the city map must not be empty
    // and must end with the highest city.
    for (int index = 0; index < FlagSettings->CityMap.back().FinishLevel(); ++index) {
        // With a height of 8.75 the step is 1.75, so level 1 lies at -2.625 and level 6 at 6.125,
        // each 2.625 below the centre of its block. The bends start over when they run out, so
        // there must be at least one.
        _path.Waypoints.push_back({_bends.at(index % _bends.size()), (index - kMiddleMarker) * step});
    }
    // The scene gives each bound its distance from that end of the road.
    SetMapPosition(*_mapCamera->LowerBound, MapPositionOf(*_mapCamera->LowerBound) + _path.Waypoints.front());
    SetMapPosition(*_mapCamera->UpperBound, MapPositionOf(*_mapCamera->UpperBound) + _path.Waypoints.back());
}

void LevelsMap::KeepBlocksNearCamera() {
    const double centre = _mapCamera->Position().y / cityHeight;
    const double reach = _mapCamera->OrthographicSize() / cityHeight + kBlockReach;
    // Block centres are whole numbers on this scale, so rounding inwards picks those within reach.
    // A camera at 17.5, with its size and the block height both 8.75, gives a centre of 2 and a
    // reach of 1.75, hence blocks 1 to 3.
    const int first = std::max(0, static_cast<int>(std::ceil(centre - reach)));
    // The cap is the block of the last level: 12 levels end in block 11 / 5 = 2.
    const int last = std::min((LevelsCount() - 1) / City::kMarkersCount, static_cast<int>(std::floor(centre + reach)));

    // A block is kept a little longer than it is needed, so that a wavering finger does not rebuild it.
    std::erase_if(_blocks, [&](const auto& entry) {
        // When 1 to 3 are needed, existing blocks 0 and 4 stay and 5 goes.
        const bool isFar = entry.first < first - 1 || entry.first > last + 1;
        if (isFar) {
            entry.second->Destroy();
        }
        return isFar;
    });
    for (int index = first; index <= last; ++index) {
        if (!_blocks.contains(index)) {
            AddBlock(index);
        }
    }
}

void LevelsMap::AddBlock(int index) {
    auto& block = Instantiate<City>(cityPrefab, *this);
    _blocks[index] = &block;
    // Its first marker covers the end of the road from below.
    block.setZ(index);
    // Must precede Init, which subtracts the block's position from every waypoint; a later move
    // would carry the markers off the road.
    SetMapPosition(block, {0, index * cityHeight});
    block.Init(index * City::kMarkersCount + 1, _path);
    for (const MapLevel* marker : block.MapLevels()) {
        marker->Selected().Subscribe(Life(), [this](int number) { OnLevelSelected(number); });
    }
    // Blocks that already exist are not refreshed when the camera moves, so a new one has to get
    // its state here.
    UpdateBlock(block);
}

void LevelsMap::UpdateBlock(const City& block) const {
    block.ShowTrail(GetLastestReachedLevel(), _path);
    for (MapLevel* marker : block.MapLevels()) {
        // With 5 levels open, 4 counts as passed, 5 is open and 6 is locked. Level 1 is unlocked
        // even when the count is 0.
        marker->UpdateState(IsLevelLocked(marker->Number), marker->Number < GetNotLockedLevelsCount());
        marker->UpdateStarsType(_starsType, StarsEnabled);
        if (_showsSampleStars) {
            marker->UpdateStars((marker->Number - 1) % (MapLevel::kMostStars + 1));
        }
    }
}

std::vector<MapLevel*> LevelsMap::GetMapLevels() const {
    std::vector<MapLevel*> markers;
    for (const auto& [index, block] : _blocks) {
        std::ranges::copy(block->MapLevels(), std::back_inserter(markers));
    }
    return markers;
}

MapLevel* LevelsMap::GetLevel(int number) const {
    // Null may also mean that the level's block does not exist just now, so callers must check
    // even for a valid number.
    const std::vector<MapLevel*> markers = GetMapLevels();
    const auto found = std::ranges::find(markers, number, &MapLevel::Number);
    return found == markers.end() ? nullptr : *found;
}

// The order matters: the camera goes to where the character has been put, and the blocks follow
// the camera. The last call is made directly, so that blocks appear even if the camera did not
// have to move.
void LevelsMap::Reset() {
    UpdateMapLevels();
    PlaceCharacterToLastUnlockedLevel();
    SetCameraToCharacter();
    KeepBlocksNearCamera();
}

void LevelsMap::UpdateMapLevels() {
    for (const auto& [index, block] : _blocks) {
        UpdateBlock(*block);
    }
}

void LevelsMap::CompleteLevel(int number, int starsCount) {
    if (IsLevelLocked(number)) {
        Log::Info("Can't complete locked level {}.", number);
    } else if (starsCount < 1 || starsCount > MapLevel::kMostStars) {
        Log::Info("Can't complete level {}. Invalid stars count {}.", number, starsCount);
    } else {
        // A worse result never lowers the saved one: 1 star after 3 leaves 3.
        const int best = std::max(starsCount, _mapProgressManager->LoadLevelStarsCount(number));
        _mapProgressManager->SaveLevelStarsCount(number, best);
        UpdateMapLevels();
    }
}

// Clears what the progress manager holds for each level. Locks and trail follow the finished game
// instead, so this alone does not close a level.
void LevelsMap::ClearAllProgress() {
    for (int number = 1; number <= LevelsCount(); ++number) {
        _mapProgressManager->ClearLevelProgress(number);
    }
    Reset();
}

// Takes ownership and drops the former manager. Call it after Awake, which sets its own, and never
// with null, since completing or clearing levels uses the manager unchecked.
void LevelsMap::OverrideMapProgressManager(std::unique_ptr<IMapProgressManager> manager) {
    _mapProgressManager = std::move(manager);
}

void LevelsMap::SetStarsEnabled(bool enabled) {
    StarsEnabled = enabled;
    _showsSampleStars = true;
    UpdateMapLevels();
}

void LevelsMap::SetStarsType(StarsType type) {
    _starsType = type;
    UpdateMapLevels();
}

}  // namespace meta
