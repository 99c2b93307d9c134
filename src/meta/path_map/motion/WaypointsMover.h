#pragma once

#include <optional>

#include "engine/base/Observable.h"
#include "engine/time/Clock.h"
#include "meta/path_map/motion/Path.h"

namespace meta {

// Walks a position along a path at an even pace. The path must outlive it.
class WaypointsMover {
public:
    WaypointsMover(const engine::LifetimeRef& life, const Path& path) : _path(path), _life(life) {}

    const engine::Observable<engine::Vec2>& Position() const { return _position; }
    const engine::Observable<bool>& IsRunning() const { return _isRunning; }
    void Place(engine::Vec2 position) { _position.Set(position); }

    // Goes to the first waypoint, and on to the one just short of the second. The action runs a second after the
    // arrival. It is refused while another move runs.
    void Move(int waypointIndexFrom, int waypointIndexTo, bool isLinear, engine::Seconds moveDuration,
              engine::Action onFinishAction);
    // Straight to one waypoint.
    void MoveLinear(int waypointIndex, engine::Seconds moveDuration, engine::Action onFinishAction);

    // Cuts a move short at its last waypoint, without its action.
    void Stop();

private:
    void Advance(engine::Seconds elapsed);
    bool TakeNextWaypointAndCheckFinish();
    void OnFinish();
    engine::Seconds GetLinearSegmentDuration(double distance) const;
    engine::Seconds GetCurvedSegmentDuration(int targetInd, int direction) const;

    const Path& _path;
    engine::Lifetime _life;
    engine::Lifetime _moving{engine::LifetimeRef(_life)};
    engine::Observable<engine::Vec2> _position;
    engine::Observable<bool> _isRunning;

    int _nextIndex = 0;
    int _finishIndex = 0;
    // In units a second.
    double _speed = 0;
    bool IsForcedAlwaysLinearMotion = false;
    engine::Action _finishedAction;

    // Nothing on a straight segment.
    std::optional<SplineCurve> _splineCurve;
    engine::Vec2 _pathSegementStartPosition;
    engine::Seconds _pathSegmentTimer{};
    engine::Seconds _pathSegmentDuration{};
};

}  // namespace meta
