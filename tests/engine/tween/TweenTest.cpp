/*
 * Animates one panel, the tile, and samples it at chosen moments on the engine's clock. The tile
 * sits in a parent that is off centre and scaled by half, so mistakes between local and world
 * coordinates show up. The tests check values at points where they can be worked out by hand, then
 * that the end value is exact and that completion is reported once or, after a cancel, not at all.
 */
#include <gmock/gmock.h>

#include "support/engine/EngineDriver.h"

namespace engine {
namespace {

MATCHER_P(IsAt, expected, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return Distance(arg, expected) < 0.02;
}

struct Tweening : testing::Test, test::EngineDriver {
    Tweening() {
        Show(R"(Node { objectName: "parent"; x: 540; width: 540; height: 960; scale: 0.5
                                Panel { objectName: "tile"; anchors.centerIn: parent; width: 100; height: 100 } })");
    }

    Panel& Tile() const { return Find<Panel>("tile"); }
};

TEST_F(Tweening, PositionsAreCentredWithYUpAndSurviveAChangeOfLayout) {
    Tile().SetLocalPosition({192, 384});
    // The parent's centre is 270 pixels right of and 480 above the middle of the screen; at 192
    // pixels to a unit that is 270/192 and 2.5. The local offset is halved by the scale: 192 gives
    // 0.5 and 384 gives 1.
    EXPECT_THAT(Tile().WorldPosition(), IsAt(Vec2{270.0 / 192 + 0.5, 2.5 + 1}));

    Find("parent").setWidth(300);
    EXPECT_THAT(Tile().LocalPosition(), IsAt(Vec2{192, 384}));

    Tile().SetWorldPosition({-1, -2});
    // Mirroring and stretching work about the centre, so the position must not move.
    Tile().SetStretch({-1, 2});
    EXPECT_THAT(PositionOf(Tile()), IsAt(Vec2{-1, -2}));
}

TEST_F(Tweening, StartsAfterItsDelayFromTheValueOfThatMomentAndCompletesOnce) {
    int completions = 0;
    Animate(Life(), Tile()).Scale(3, 1s).Eased(Ease::Linear).Delayed(1s).OnComplete([&] { ++completions; });
    Wait(0.5s);
    Tile().SetScale(2);

    Wait(1s);
    // The tween starts at 1 s from the scale of 2 set meanwhile, so halfway to 3 it is 2.5. Had it
    // taken its start when created, it would be at 2.
    EXPECT_NEAR(Tile().Scale(), 2.5, 0.02);

    Wait(2s);
    EXPECT_EQ(Tile().Scale(), 3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Clock::Current().NeedsFrames());
}

TEST_F(Tweening, PathsPassThroughTheirPointsAndJumpsAndYoyosComeBack) {
    Animate(Life(), Tile()).LocalPath({{100, 100}, {200, 0}}, 1s).Eased(Ease::Linear);
    Wait(0.5s);
    // From {0, 0} both legs are equally long, so half the time ends exactly on the first point.
    EXPECT_THAT(Tile().LocalPosition(), IsAt(Vec2{100, 100}));
    Wait(0.5s);

    const Vec2 ground = Tile().WorldPosition();
    Animate(Life(), Tile()).Jump(ground, 0.15, 3, 1.2s);
    Animate(Life(), Tile()).Tint(Qt::red, 0.2s).Loops(2, LoopType::Yoyo);
    // Three jumps in 1.2 s take 0.4 s each, so 0.2 s is the top of the first. The tint's two loops
    // of 0.2 s, there and back, are over by the final check.
    Wait(0.2s);
    EXPECT_THAT(Tile().WorldPosition(), IsAt(ground + Vec2{0, 0.15}));
    Wait(1s);
    EXPECT_THAT(Tile().WorldPosition(), IsAt(ground));
    EXPECT_EQ(Tile().GetColor().rgba(), Color(Qt::white).rgba());
}

TEST_F(Tweening, APunchDiesAwayAndSwingsBackByItsElasticity) {
    struct Case {
        double elasticity;
        double up;    // A quarter of the way through: the first swing's top.
        double back;  // Three quarters through: the bottom of the swing back.
    };
    // The strength fades evenly to nothing. A quarter of the way 0.75 is left, giving 1.75; at
    // three quarters 0.25 is left, and the swing back takes that times the elasticity: 1 - 0.25 *
    // 0.5 = 0.875.
    for (const Case c : {Case{1, 1.75, 0.75}, Case{0.5, 1.75, 0.875}, Case{0, 1.75, 1}}) {
        Tile().SetScale(1);
        Animate(Life(), Tile()).Punch(1, 1s, 2, c.elasticity);
        Wait(0.25s);
        EXPECT_NEAR(Tile().Scale(), c.up, 0.02) << c.elasticity;
        Wait(0.5s);
        EXPECT_NEAR(Tile().Scale(), c.back, 0.02) << c.elasticity;
        Wait(0.5s);
        EXPECT_EQ(Tile().Scale(), 1) << c.elasticity;
    }
}

TEST_F(Tweening, NeverCompletesOnceKilledOrOnceItsLifetimeOrNodeIsGone) {
    Lifetime screen;
    const Action complete = [] { FAIL(); };
    Animate(Life(), Tile()).Fade(0.5, 1s).OnComplete(complete).Kill();
    Animate(screen, Tile()).Rotate(90, 1s).OnComplete(complete);
    // This one would complete at 3 s, but its node goes at 2 s. Finished must then stop being
    // pending, or a coroutine awaiting it would hang.
    const Task<> finished = Animate(Life(), Tile()).Scale(2, 3s).OnComplete(complete).Finished();

    screen.End();
    Wait(2s);
    Tile().Destroy();
    Wait(2s);

    EXPECT_FALSE(finished.IsPending());
}

TEST(Curves, PassThroughTheirKeysAndRefuseNonsense) {
    // A key may lie above 1, so that an animation can shoot past its target; the curve must hit it
    // exactly.
    const Curve overshoot({{0, 0}, {0.7, 1.1}, {1, 1}});
    EXPECT_DOUBLE_EQ(overshoot.Evaluate(0.7), 1.1);
    EXPECT_DOUBLE_EQ(overshoot.Evaluate(1), 1);
    EXPECT_DOUBLE_EQ(Curve::Named("InQuad").Evaluate(0.5), 0.25);

    // These keys end at 0.5 and leave the rest of the curve undefined.
    EXPECT_THROW(Curve({{0, 0}, {0.5, 1}}), std::invalid_argument);
    EXPECT_THROW(Curve::Named("Sideways"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
