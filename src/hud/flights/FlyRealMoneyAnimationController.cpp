/*
 * Deals banknotes from the start point: one is parked there at once, and the others follow at even
 * intervals. Each note runs through the same chain: Presetting places it, Initial drops it into
 * view, and Fly waits, sends it along the path and lands it. The parked note differs only in its
 * longer wait.
 */
#include "hud/flights/FlyRealMoneyAnimationController.h"

namespace hud {
namespace {

constexpr double kAppearingScale = 1.2;
constexpr double kLandingScale = 0.75;
// The last shares of the flight.
constexpr double kShrinking = 0.4;
constexpr double kFading = 0.2;
// A note that has only just set off has no direction to follow yet.
constexpr engine::Seconds kTurningLag = 0.1s;

}  // namespace

void FlyRealMoney::Initial(engine::Vec2 startPosition, engine::Seconds durationFly, engine::Seconds durationShow,
                           engine::Seconds durationWait) {
    Presetting(startPosition);
    // Counted from the launch: the drop and the wait pass first, then the lag, by which time the
    // note is already moving along its path.
    engine::After(Life(), durationShow + durationWait + kTurningLag, [this] { _rotationController->StartFollowing(); });

    const auto note = Animate(*this);
    note.Move(startPosition, durationShow).Eased(engine::Ease::Linear);
    note.Scale(1, durationShow).Eased(engine::Ease::Linear);
    note.Fade(_alpfaImageOnShow, durationShow).Eased(_curveShowFade.type()).OnComplete([=, this] {
        Fly(durationFly, durationWait);
    });
}

void FlyRealMoney::Presetting(engine::Vec2 startPosition) {
    const auto bend = [&](QPointF shares) { return BendPoint(startPosition, Destination(), {shares.x(), shares.y()}); };
    _wayPoints = {bend(_differentDistancePoint2), bend(_differentDistancePoint3), Destination()};

    SetScale(kAppearingScale);
    SetAlpha(0);
    SetWorldPosition(startPosition);
    // Called between the two moves, so the direction to the first bend is taken from the start
    // point and not from the raised position where the note appears.
    _rotationController->StartRotatePreload(_wayPoints.front());
    SetLocalPosition(LocalPosition() + engine::Vec2{0, _offsetInStartY});
}

void FlyRealMoney::Fly(engine::Seconds duration, engine::Seconds wait) {
    const engine::Curve curve = _curveShowFade.type();
    // The drop ends at the alpha set for showing; the note turns fully solid here, before its
    // wait.
    SetAlpha(1);

    const auto note = Animate(*this);
    note.Path(_wayPoints, duration).Delayed(wait).Eased(engine::Ease::Linear).OnComplete([this] { Land(); });
    // Fade and shrink end together with the path: with a wait of 1 and a flight of 2 seconds, they
    // begin at 2.6 and 2.2 and end at 3.
    note.Fade(0, duration * kFading).Delayed(wait + duration * (1 - kFading)).Eased(curve);
    note.Scale(kLandingScale, duration * kShrinking).Delayed(wait + duration * (1 - kShrinking)).Eased(curve);
}

void FlyRealMoneyAnimationController::AnimationStart() {
    Flash();
    // With 5 notes 0.2 apart, 0.5 to show and 0.3 to wait, the parked note waits 1.6 and leaves at
    // 2.1. The last of the others appears at 1.0 and leaves at 1.8.
    SpawnNote(engine::Seconds(_durationShow + _durationWait + _delaySpawn * (_count - 1)));
    SpawnNotes();
}

engine::Task<> FlyRealMoneyAnimationController::SpawnNotes() {
    for (int i = 0; i < _count; ++i) {
        // The pause comes before each note, so the first one does not appear together with the
        // parked note.
        co_await engine::Delay(engine::Seconds(_delaySpawn));
        SpawnNote(engine::Seconds(_durationWait));
    }
}

void FlyRealMoneyAnimationController::SpawnNote(engine::Seconds wait) {
    auto& note = Launch<FlyRealMoney>();
    note.Initial(note.WorldPosition(), engine::Seconds(_durationFly), engine::Seconds(_durationShow), wait);
}

}  // namespace hud
