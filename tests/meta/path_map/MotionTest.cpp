/*
 * Drives the map's motion code by hand-advanced time and plain numbers, without opening a map
 * scene. The mover cases share one fixture, whose path is filled before a move starts and whose
 * clock is stepped between checks. The path, scroller and camera cases call small value types and
 * functions directly and compare exact results.
 */
#include <gmock/gmock.h>

#include "meta/path_map/motion/MapCamera.h"
#include "meta/path_map/motion/MapController.h"
#include "meta/path_map/motion/WaypointsMover.h"
#include "support/engine/Headless.h"

namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using meta::ScrollerState;
using testing::ElementsAre;

struct Mover : testing::Test, test::Headless {
    // Waypoint i lies at height i.
    Mover() {
        for (int index = 0; index < 100; ++index) {
            path.Waypoints.push_back({0, static_cast<double>(index)});
        }
    }

    double Height() const { return mover.Position().Value().y; }

    // The mover works on this object itself, not on a snapshot: the constructor fills it after the
    // mover is built, and the curved case replaces it.
    meta::Path path;
    meta::WaypointsMover mover{life, path};
    int finishes = 0;
    const engine::Action finish = [this] { ++finishes; };
};

TEST_F(Mover, CoversAnyWayAtOnePaceInItsTimeAndReportsASecondLater) {
    const struct {
        double start;
        // The move stops one waypoint short of "to": 4 to 9 ends at 8, and 9 to 4 ends at 5. When
        // both are equal, as in 6 to 6, it ends on that waypoint. The way is measured from
        // "start", so 3 to 8 is half done at 5.5.
        int from, to;
        double halfWay, end;
    } cases[] = {{4, 4, 9, 6, 8}, {3, 4, 9, 5.5, 8}, {9, 9, 4, 7, 5}, {2, 6, 6, 4, 6}, {0, 0, 91, 45, 90}};
    for (const auto& move : cases) {
        SCOPED_TRACE(testing::Message() << move.from << " to " << move.to);
        finishes = 0;
        mover.Place({0, move.start});
        mover.Move(move.from, move.to, true, 1s, finish);
        clock.Advance(0.5s);
        EXPECT_NEAR(Height(), move.halfWay, 1e-6);
        clock.Advance(0.51s);
        EXPECT_EQ(Height(), move.end);
        // The second before the action runs is waited out without asking for frames.
        EXPECT_FALSE(clock.NeedsFrames());
        clock.Advance(0.9s);
        EXPECT_EQ(finishes, 0);
        clock.Advance(0.2s);
        EXPECT_EQ(finishes, 1);
    }
}

TEST_F(Mover, WithNoWayToGoItArrivesOnTheFirstFrame) {
    mover.Place({0, 3});
    mover.MoveLinear(3, 5s, finish);
    clock.Advance(engine::Clock::kStep);
    EXPECT_FALSE(mover.IsRunning().Value());
}

TEST_F(Mover, ASecondMoveIsRefusedAndAStoppedOneEndsInPlaceWithoutItsAction) {
    mover.Move(0, 5, true, 1s, finish);
    mover.Move(0, 50, true, 1s, finish);
    EXPECT_TRUE(log.Has("Waypoint move already in progress."));

    mover.Stop();
    Wait(3s);
    // Waypoint 4 is the end of the first move; the refused one would have ended at 49.
    EXPECT_EQ(Height(), 4);
    EXPECT_EQ(finishes, 0);
}

TEST_F(Mover, OnACurvedPathItRoundsTheCornersWithoutJumping) {
    path = {.Waypoints = {{0, 0}, {0, 4}, {4, 4}, {4, 0}, {4, -4}}, .IsCurved = true};
    for (const auto& [from, to, isLinear] : {std::tuple{0, 4, false}, {3, -1, false}, {0, 4, true}}) {
        double highest = 0;
        mover.Move(from, to, isLinear, 1s, {});
        while (mover.IsRunning().Value()) {
            const Vec2 before = mover.Position().Value();
            clock.Advance(engine::Clock::kStep);
            ASSERT_LT(Distance(before, mover.Position().Value()), 0.3);
            highest = std::max(highest, Height());
        }
        // Between (0, 4) and (4, 4) a Catmull-Rom curve with neighbours at height 0 peaks at (9 *
        // 4 + 9 * 4) / 16 = 4.5.
        EXPECT_NEAR(highest, isLinear ? 4 : 4.5, 0.01);
    }
}

TEST(Path, MeasuresItsWaypointsAndClampsWhatLiesOutside) {
    const meta::Path path{.Waypoints = {{0, 0}, {3, 0}, {3, 4}}};
    EXPECT_EQ(path.GetDistanceBetweenPoints(2, 0), 7);
    // The length includes the way back to the start: 3 + 4 + 5.
    EXPECT_EQ(path.GetLength(), 12);
    EXPECT_EQ(path.GetClampedPosition(7), (Vec2{3, 4}));
    EXPECT_EQ(meta::Path().GetClampedPosition(0), Vec2());
    EXPECT_THAT(path.GetSplinePointIndexes(0, true), ElementsAre(0, 0, 1, 2));
    EXPECT_THAT(path.GetSplinePointIndexes(1, false), ElementsAre(2, 1, 0, 0));
}

TEST(CityScroller, RecyclesAtMostOneBlockForAMove) {
    using enum ScrollerState::Recycle;
    const struct {
        // A change is first cut to one block of 8.75, then a delta beyond the block is brought
        // back by one. So -1 - 9 becomes -9.75, then -1, and the level rises by 5.
        double delta, change;
        ScrollerState::Recycle recycled;
        double deltaAfter;
        int levelAfter;
    } cases[] = {{0, 8.75, Nothing, 8.75, 15},
                 {0, -30, Nothing, -8.75, 15},
                 {-1, -9, BottomToTop, -1, 20},
                 {8, 1, TopToBottom, 0.25, 10}};
    for (const auto& move : cases) {
        ScrollerState state{.delta = move.delta};
        EXPECT_EQ(state.Move(move.change), move.recycled) << move.change;
        EXPECT_EQ(state.delta, move.deltaAfter) << move.change;
        EXPECT_EQ(state.currLevel, move.levelAfter) << move.change;
    }
}

TEST(CityScroller, IsDraggedABlockAtMostAndNotUpAtTheFirstLevels) {
    const struct {
        ScrollerState state;
        double wanted, allowed;
    } cases[] = {{{0, 15}, 12, 8.75}, {{0, 15}, -12, -8.75}, {{0, 5}, 3, 0}, {{0, 5}, -3, -3}, {{7, 5}, 3, 3}};
    for (const auto& drag : cases) {
        EXPECT_EQ(drag.state.AllowedStep(drag.wanted), drag.allowed) << drag.state.currLevel << " " << drag.wanted;
    }
}

TEST(MapCamera, SeesNothingBeyondItsBoundsAndPrefersTheLowerOne) {
    EXPECT_EQ(meta::HeightWithinBounds(-3, 0, 100, 5), 5);
    EXPECT_EQ(meta::HeightWithinBounds(200, 0, 100, 5), 95);
    // A view reaching 5 each way cannot fit into 6: the lower limit 5 wins over the upper limit 1.
    EXPECT_EQ(meta::HeightWithinBounds(4, 0, 6, 5), 5);
}

}  // namespace
