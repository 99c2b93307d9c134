/*
 * Moves an observable position along a path, one timed segment after another. Move works out a
 * single speed for the whole way and starts a callback for each frame; Advance then spends the
 * elapsed time, steps over the waypoints reached and places the position within the current
 * segment. The next index, the start position, the timer and the duration describe one segment and
 * have to change together.
 */
#include "meta/path_map/motion/WaypointsMover.h"

#include "engine/base/Log.h"

namespace meta {

using engine::Seconds;

namespace {

constexpr Seconds kShortestMove{0.1};
constexpr Seconds kRestAfterArrival{1};
constexpr double kShortestWay = 0.01;

int DirectionOf(int from, int to) {
    return from == to ? 0 : (from < to ? 1 : -1);
}

}  // namespace

void WaypointsMover::Move(int waypointIndexFrom, int waypointIndexTo, bool isLinear, Seconds moveDuration,
                          engine::Action onFinishAction) {
    if (_isRunning.Value()) {
        engine::Log::Error("Waypoint move already in progress.");
        return;
    }
    _finishedAction = std::move(onFinishAction);
    // A move from 2 to 5 ends at 4, and one from 5 to 2 ends at 3. Equal indexes give direction 0,
    // so MoveLinear ends on the waypoint itself.
    _finishIndex = waypointIndexTo - DirectionOf(waypointIndexFrom, waypointIndexTo);
    IsForcedAlwaysLinearMotion = isLinear || waypointIndexFrom == waypointIndexTo;

    const double approach = Distance(_position.Value(), _path.GetClampedPosition(waypointIndexFrom));
    const double way = approach + _path.GetDistanceBetweenPoints(waypointIndexFrom, _finishIndex);
    // The lower limit on the duration keeps the divisor above zero. A negligible way gets speed 0,
    // which makes each segment last no time, so the first frame finishes the move.
    _speed = way > kShortestWay ? way / std::max(moveDuration, kShortestMove).count() : 0;
    _nextIndex = way > 0 ? waypointIndexFrom : _finishIndex;

    // The approach to the first waypoint is a straight line, even on a curved path.
    _splineCurve.reset();
    _pathSegementStartPosition = _position.Value();
    _pathSegmentTimer = {};
    _pathSegmentDuration = GetLinearSegmentDuration(approach);
    engine::EveryFrame(_moving.Renew(), [this](Seconds elapsed) { Advance(elapsed); });
    // Set last, so that whoever watches it finds the move fully prepared.
    _isRunning.Set(true);
}

void WaypointsMover::MoveLinear(int waypointIndex, Seconds moveDuration, engine::Action onFinishAction) {
    Move(waypointIndex, waypointIndex, true, moveDuration, std::move(onFinishAction));
}

void WaypointsMover::Stop() {
    if (_isRunning.Value()) {
        _moving.End();
        Place(_path.GetClampedPosition(_finishIndex));
        _isRunning.Set(false);
    }
}

void WaypointsMover::Advance(Seconds elapsed) {
    _pathSegmentTimer += elapsed;
    // One long frame can pass several waypoints. With segments of 0.5 s and the timer at 1.2 s,
    // two are taken and 0.2 s remain, a progress of 0.4. After the loop the duration exceeds the
    // timer, so the division below is not by zero.
    while (_pathSegmentTimer >= _pathSegmentDuration) {
        if (TakeNextWaypointAndCheckFinish()) {
            OnFinish();
            return;
        }
    }
    const double progress = _pathSegmentTimer / _pathSegmentDuration;
    Place(_splineCurve ? _splineCurve->GetPoint(progress)
                       : Lerp(_pathSegementStartPosition, _path.GetClampedPosition(_nextIndex), progress));
}

bool WaypointsMover::TakeNextWaypointAndCheckFinish() {
    const int direction = DirectionOf(_nextIndex, _finishIndex);
    if (direction == 0) {
        return true;
    }
    const int reached = std::exchange(_nextIndex, _nextIndex + direction);
    _pathSegementStartPosition = _path.GetClampedPosition(reached);
    // Keeps the time left over for the next segment. It must come before the duration is replaced.
    _pathSegmentTimer -= _pathSegmentDuration;
    if (_path.IsCurved && !IsForcedAlwaysLinearMotion) {
        _splineCurve = _path.CurveFrom(reached, direction > 0);
        _pathSegmentDuration = GetCurvedSegmentDuration(_nextIndex, direction);
    } else {
        _pathSegmentDuration = GetLinearSegmentDuration(_path.GetDistanceBetweenPoints(reached, _nextIndex));
    }
    return false;
}

void WaypointsMover::OnFinish() {
    Stop();
    // The wait hangs on _life, because Stop has just ended _moving.
    engine::After(_life, kRestAfterArrival, [action = std::exchange(_finishedAction, {})] { engine::Invoke(action); });
}

Seconds WaypointsMover::GetLinearSegmentDuration(double distance) const {
    return Seconds(_speed > 0 ? distance / _speed : 0);
}

Seconds WaypointsMover::GetCurvedSegmentDuration(int targetInd, int direction) const {
    // Steps back to the waypoint just reached, so this measures the same curve that is being
    // walked.
    return GetLinearSegmentDuration(_path.CurveFrom(targetInd - direction, direction > 0).Length());
}

}  // namespace meta
