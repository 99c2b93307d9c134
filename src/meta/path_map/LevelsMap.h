#pragma once

#include <map>

#include "core/gateway/Client.h"
#include "core/popups/PopupManager.h"
#include "engine/widgets/Controls.h"
#include "meta/map/MapLevelManager.h"
#include "meta/path_map/City.h"
#include "meta/path_map/MapBackgroundManager.h"
#include "meta/path_map/MapProgressManager.h"
#include "meta/path_map/OpenLevels.h"
#include "meta/path_map/motion/WaypointsMover.h"

namespace meta {

struct LevelReachedEventArgs {
    int Number = 0;
};

// The path map: a marker for every level along one long road, and a character who stands on the player's. Only the
// blocks near the camera exist, so whatever outlasts a marker goes by the number of its level.
class LevelsMap : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cityPrefab MEMBER cityPrefab REQUIRED)
    // In map units: the height of a block, and how far the markers lie from the middle, in a pattern that repeats.
    Q_PROPERTY(double cityHeight MEMBER cityHeight)
    Q_PROPERTY(QList<double> bends MEMBER _bends REQUIRED)
    // Its flag is up while it walks.
    Q_PROPERTY(engine::Animator* character MEMBER _character REQUIRED)
    Q_PROPERTY(meta::MapCamera* mapCamera MEMBER _mapCamera REQUIRED)
    Q_PROPERTY(meta::PlaceCameraInCenter* cameraPlacer MEMBER _cameraPlacer)
    Q_PROPERTY(meta::MapBackgroundManager* mapBackground MEMBER mapBackground REQUIRED)
    Q_PROPERTY(meta::MapLevelManager* levelManager MEMBER _levelManager)
    Q_PROPERTY(TranslationType translationType MEMBER _translationType)
    Q_PROPERTY(bool starsEnabled MEMBER StarsEnabled)
    // With it, the character does not go to a level that is started.
    Q_PROPERTY(bool isConfirmationEnabled MEMBER IsConfirmationEnabled)

public:
    enum TranslationType { Teleportation, Walk };
    Q_ENUM(TranslationType)

    const engine::Event<LevelReachedEventArgs>& LevelSelected() const { return _levelSelected; }
    const engine::Event<LevelReachedEventArgs>& LevelReached() const { return _levelReached; }

    int GetNotLockedLevelsCount() const { return OpenLevelsCount(*_finishedGame); }
    int GetLastestReachedLevel() const { return std::min(GetNotLockedLevelsCount(), LevelsCount()); }
    bool IsLevelLocked(int number) const { return number > std::max(1, GetNotLockedLevelsCount()); }
    bool GetIsClickEnabled() const { return _switches->IsClickEnabled; }
    bool GetIsConfirmationEnabled() const { return IsConfirmationEnabled; }

    // The markers that exist at present, by number.
    std::vector<MapLevel*> GetMapLevels() const;
    MapLevel* GetLevel(int number) const;

    void OnLevelSelected(int number);
    void GoToLevel(int number);
    // The level on which the character stands, or to which it is walking.
    int CharacterLevel() const { return _characterLevel; }
    bool IsWalking() const { return _waypointsMover.IsRunning().Value(); }

    void Reset();
    void UpdateMapLevels();

    void CompleteLevel(int number, int starsCount = 1);
    void ClearAllProgress();
    void OverrideMapProgressManager(std::unique_ptr<IMapProgressManager> manager);
    bool IsStarsEnabled() const { return StarsEnabled; }
    // Also gives the markers 0, 1, 2 and 3 stars in turn, for a designer to look at.
    void SetStarsEnabled(bool enabled);
    void SetStarsType(StarsType type);

protected:
    void Awake() override;
    void OnEnable() override { Reset(); }
    void Start() override;
    void OnDisable() override { _waypointsMover.Stop(); }

private:
    int LevelsCount() const { return static_cast<int>(_path.Waypoints.size()); }
    void LayOutPath();
    void KeepBlocksNearCamera();
    void AddBlock(int index);
    void UpdateBlock(const City& block) const;

    void CallBackAfterNextLevel(const crossword::ResponseStartLevelDto& data, int number);
    void OnStartFailed(int number);
    engine::Task<> ShowLevelLocked();
    engine::Task<> OfferHearts();

    void PlaceCharacterToLastUnlockedLevel() { TeleportToLevelInternal(GetLastestReachedLevel(), true); }
    void SetCameraToCharacter() const;
    void TeleportToLevelInternal(int number, bool isQuietly);
    void WalkToLevelInternal(int number);
    void MoveCharacter(engine::Vec2 position) const;
    void RaiseLevelReached(int number);

    engine::Injected<core::PlayerController> _playerController{this};
    engine::Injected<core::FinishedGame> _finishedGame{this};
    engine::Injected<core::PopupManager> _popupManager{this};
    engine::Injected<core::Client> ClientGRPC{this};
    engine::Injected<core::FlagsOnMapSettings> FlagSettings{this};
    engine::Injected<core::PathMapSwitches> _switches{this};
    engine::Injected<engine::SceneManager> _scenes{this};

    QQmlComponent* cityPrefab = nullptr;
    double cityHeight = 8.75;
    QList<double> _bends;
    engine::Animator* _character = nullptr;
    MapCamera* _mapCamera = nullptr;
    PlaceCameraInCenter* _cameraPlacer = nullptr;
    MapBackgroundManager* mapBackground = nullptr;
    MapLevelManager* _levelManager = nullptr;
    TranslationType _translationType = Walk;
    bool IsConfirmationEnabled = false;
    bool StarsEnabled = false;
    StarsType _starsType = StarsType::Separated;
    bool _showsSampleStars = false;

    Path _path;
    WaypointsMover _waypointsMover{Life(), _path};
    int _characterLevel = 1;
    // By their index from the bottom.
    std::map<int, City*> _blocks;
    std::unique_ptr<IMapProgressManager> _mapProgressManager;
    engine::Event<LevelReachedEventArgs> _levelSelected;
    engine::Event<LevelReachedEventArgs> _levelReached;
};

}  // namespace meta
