// Paths through points: through every waypoint, at constant speed, seamless when closed, and
// jumping to a waypoint leaves only the rest of the lap to drive.
#include "engine/tween/path_tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tween.h"
#include "tween_fixture.h"

using namespace engine;
using namespace tween_testing;

namespace {

// A track-like lap: the car starts at the origin and drives round four race points.
const std::vector<Vec3> kRacePoints = {{4, 0, 0}, {5, 3, 0}, {2, 5, 0}, {-1, 3, 0}};

class PathTweenTest : public TweenTest {
  protected:
    // Stands at z = -0.1 while the race points have z = 0, so a path that wrote the points' z
    // would be noticed.
    GameObject& car = Make("Car", {0, 0, -0.1f});
    Vec3 Position() const { return car.transform().position(); }
    // The path starts where the car stands when this is called, so the car's position is waypoint
    // 0 and `kRacePoints[i - 1]` is waypoint i.
    TweenHandle Lap(float seconds, bool closed, int loops = 1) {
        return DOPath(car.transform(), kRacePoints, seconds, {.closed = closed, .resolution = 10})
            .SetLoops(loops, LoopType::Restart);
    }
    // The cast is unchecked: the handle must be live and hold a path tween. The path belongs to
    // that tween, so the reference must not be used once the tween is dead.
    static const SampledPath& PathOf(const TweenHandle& handle) {
        return static_cast<PathTween*>(handle.get())->path();
    }
    // Positions after each of `frames` frames.
    std::vector<Vec3> Record(int frames) {
        std::vector<Vec3> positions;
        for (int i = 0; i < frames; ++i) {
            loop.Frames(1);
            positions.push_back(Position());
        }
        return positions;
    }
};

// Measures in the plane, because the car's z differs from that of the points.
float ClosestApproach(const std::vector<Vec3>& positions, Vec3 point) {
    float best = std::numeric_limits<float>::max();
    for (Vec3 p : positions) best = std::min(best, Vec2::Distance(p.xy(), point.xy()));
    return best;
}

TEST_F(PathTweenTest, GoesThroughEveryWaypointFromWhereTheTargetStood) {
    TweenHandle lap = Lap(2, false);
    lap.GotoWaypoint(0);
    ExpectNear(Position(), {0, 0, -0.1f});
    for (int i = 1; i <= 4; ++i) {
        lap.GotoWaypoint(i);
        SCOPED_TRACE(i);
        ExpectNear(Position(), {kRacePoints[i - 1].x, kRacePoints[i - 1].y, -0.1f});
    }
}

TEST_F(PathTweenTest, PlayingPassesEveryWaypointAndEndsOnTheLast) {
    TweenHandle lap = Lap(2, false);
    // Rebuilds the tween's own list of points, with the car's start first, so that the length
    // worked out below matches the path driven.
    std::vector<Vec3> points = {Position()};
    points.insert(points.end(), kRacePoints.begin(), kRacePoints.end());
    std::vector<Vec2> planar;
    for (Vec3 p : points) planar.push_back(p.xy());
    // Two seconds are 120 frames, so this is the average distance per frame. At even speed a point
    // on the path is at most half of it from the nearest recorded position, which is the limit
    // used below.
    const float stepLength = SampledPath(planar, false, 10).length() / 120;
    std::vector<Vec3> positions = Record(120);
    for (Vec3 point : kRacePoints) EXPECT_LE(ClosestApproach(positions, point), stepLength / 2 + 1e-3f);
    ExpectNear(positions.back(), {-1, 3, -0.1f});
    EXPECT_FALSE(lap) << "auto-killed at its end";
}

TEST_F(PathTweenTest, SpeedIsConstantAlongTheCurve) {
    // Linear ease makes distance proportional to time; with another ease the steps would differ
    // even on a perfectly measured curve.
    Lap(2, true).SetEase(Ease::Linear);
    std::vector<Vec3> positions = Record(119);
    float shortest = std::numeric_limits<float>::max();
    float longest = 0;
    for (size_t i = 1; i < positions.size(); ++i) {
        float step = Vec3::Distance(positions[i - 1], positions[i]);
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
    }
    EXPECT_LT(longest / shortest, 1.05f) << "chords of a curve are a little shorter than its arcs, no more";
}

TEST_F(PathTweenTest, AClosedPathLapsSeamlessly) {
    TweenHandle lap =
        DOPath(car.transform(), kRacePoints, 1, {.closed = true, .resolution = 10, .orientToPath = true})
            .SetLoops(-1);
    std::vector<Vec3> firstLap = Record(60);
    // The lap takes 1 s, so frame 60 ends it exactly where it began.
    ExpectNear(firstLap.back(), {0, 0, -0.1f}, 1e-3f);
    const float stepLength = PathOf(lap).length() / 60;
    // Laps 2 to 4, noting how far the heading turns each frame and where a lap began.
    Vec3 position = Position();
    float heading = car.transform().rotationZ();
    float turnAtJoin = 0;
    float turnElsewhere = 0;
    for (int frame = 0; frame < 180; ++frame) {
        // Compared with the count after the frame to tell whether that frame crossed the join
        // between two laps.
        int lapsBefore = lap.CompletedLoops();
        loop.Frames(1);
        EXPECT_LT(Vec3::Distance(position, Position()), stepLength * 1.01f) << "no jump, frame " << frame;
        // Folds the difference into -180 to 180, so a heading going from 359 to 1 counts as a turn
        // of 2 degrees and not 358.
        float turn = std::fabs(std::remainder(car.transform().rotationZ() - heading, 360.0f));
        // A reference to whichever maximum this frame belongs to, so the line below updates the
        // right one.
        float& widest = lap.CompletedLoops() != lapsBefore ? turnAtJoin : turnElsewhere;
        widest = std::max(widest, turn);
        position = Position();
        heading = car.transform().rotationZ();
    }
    // Stays 0 if no frame was ever counted as a join, which would let the next check pass without
    // testing anything.
    EXPECT_GT(turnAtJoin, 0.0f);
    EXPECT_LT(turnAtJoin, turnElsewhere * 1.25f) << "the join turns no sharper than the curve's own bends";
    // One lap was recorded first, and the 180 frames add three more.
    EXPECT_EQ(lap.CompletedLoops(), 4);
    EXPECT_TRUE(lap.IsPlaying());
}

TEST_F(PathTweenTest, FacesAlongThePathWithItsUpAxis) {
    DOPath(car.transform(), std::vector<Vec3>{{10, 0, 0}}, 1, {.orientToPath = true});
    loop.Frames(10);
    // Travel along +x is an angle of 0, and the up axis is already 90 degrees ahead of that, so
    // the object has to turn by -90.
    EXPECT_NEAR(car.transform().rotationZ(), -90, 1e-3f) << "driving along +x, so +y points along +x";
    EXPECT_EQ(Position().z, -0.1f) << "keeps its own z";
}

TEST_F(PathTweenTest, GotoWaypointThenPlayDrivesOnlyTheRestOfTheLap) {
    TweenHandle lap = Lap(3, false);
    // The second argument keeps the tween playing from the waypoint.
    lap.GotoWaypoint(2, true);
    const SampledPath& path = PathOf(lap);
    // Share of the path's length still ahead. A full lap takes 3 s, so the remaining frames are
    // this share times 180, give or take one because a tween ends on a whole frame.
    float rest = 1 - path.WaypointDistance(2) / path.length();
    ExpectNear(Position(), {5, 3, -0.1f});
    int frames = FramesUntilDead(lap);
    EXPECT_NEAR(frames, rest * 3 * 60, 1.0f);
    ExpectNear(Position(), {-1, 3, -0.1f});
}

TEST_F(PathTweenTest, AOneShotLapFromAWaypointHandsOverToAnEndlessLap) {
    // Declared ahead of the lap so that the kill callback can capture it and put the next lap in
    // its place.
    TweenHandle lap;
    int handovers = 0;
    const Vec3 start = Position();
    // As a racer restored from a save: finish the lap from waypoint 3, then lap for ever.
    lap = Lap(2, true).OnKill([&] {
        ++handovers;
        // Built while the first lap is being killed, so it takes the car's position at that moment
        // as its start. The closed lap has just brought the car back there, so the two join up.
        lap = DOPath(car.transform(), kRacePoints, 2, {.closed = true}).SetLoops(-1);
    });
    lap.GotoWaypoint(3, true);
    Vec3 previous = Position();
    float widestStep = 0;
    // A whole lap is 120 frames and this one starts part of the way round, so the handover falls
    // well inside the 240.
    for (int frame = 0; frame < 240; ++frame) {
        loop.Frames(1);
        widestStep = std::max(widestStep, Vec3::Distance(previous, Position()));
        previous = Position();
    }
    EXPECT_EQ(handovers, 1);
    EXPECT_TRUE(lap.IsPlaying());
    // Both laps cover the same points in 2 s, so one limit on the step serves before and after the
    // handover.
    EXPECT_LT(widestStep, PathOf(lap).length() / 120 * 1.01f) << "no jump at the handover";
    Vec2 newLapStart = PathOf(lap).samples().front();
    EXPECT_NEAR(newLapStart.x, start.x, 1e-3f) << "the endless lap begins where the one-shot lap ended";
    EXPECT_NEAR(newLapStart.y, start.y, 1e-3f);
}

TEST_F(PathTweenTest, GotoWaypointSkipsAPendingDelay) {
    TweenHandle lap = Lap(3, true).SetDelay(5);
    // Drops the 5 s delay: were it still counting, the car would not have moved after the single
    // frame below.
    lap.GotoWaypoint(3, true);
    loop.Frames(1);
    float travelled = Vec3::Distance(Position(), {2, 5, -0.1f});
    EXPECT_GT(travelled, 0.0f);
    // The lap takes 180 frames, so one step is at most its length over 180, with 1% to spare.
    EXPECT_LT(travelled, PathOf(lap).length() / 180 * 1.01f) << "one frame on from waypoint 3";
}

TEST_F(PathTweenTest, TimeScaleTwoHalvesALap) {
    TweenHandle normal = Lap(2, true);
    EXPECT_EQ(FramesUntilDead(normal), 120);
    // Puts the car exactly back on its start, so both laps are built from the same points.
    car.transform().SetPosition({0, 0, -0.1f});
    TweenHandle boosted = Lap(2, true).SetTimeScale(2);
    EXPECT_EQ(FramesUntilDead(boosted), 60);
}

TEST_F(PathTweenTest, TheTimeScaleOfALapCanItselfBeTweened) {
    auto* driver = car.AddComponent<Tint>();
    TweenHandle lap = Lap(2, true, -1);
    // The lambdas hold copies of the handle, so one tween can read and write another's speed.
    // `driver` is the component this float tween runs on.
    DOFloat(
        *driver, [lap] { return lap.TimeScale(); }, [lap](float s) { lap.SetTimeScale(s); }, 2, 0.125f);
    // 0.125 s is 7.5 frames, so after eight the scale is exactly 2 and the measurement below sees
    // a steady speed.
    loop.Frames(8);
    EXPECT_EQ(lap.TimeScale(), 2.0f);
    float before = lap.Elapsed();
    loop.Frames(6);
    // Elapsed time is counted after scaling: six frames add twelve frames' worth.
    EXPECT_NEAR(lap.Elapsed() - before, 6 * 2 * kFrame, 1e-4f);
}

TEST_F(PathTweenTest, ASpeedBasedPathTakesItsLengthOverTheSpeed) {
    // Once speed based, the 12 is read as units per second rather than seconds, so 6 units take
    // 0.5 s.
    TweenHandle straight = DOPath(car.transform(), std::vector<Vec3>{{6, 0, 0}}, 12, {}).SetSpeedBased();
    EXPECT_EQ(FramesUntilDead(straight), 30) << "6 units at 12 per second";
}

}  // namespace
