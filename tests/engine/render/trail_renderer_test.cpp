// Trails: points age with game time and go once older than the trail's time.
#include "engine/render/trail_renderer.h"

#include <gtest/gtest.h>

#include "engine/loop/headless_loop.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

class TrailRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        car = world.CreateObject("car");
        trail = car->AddComponent<TrailRenderer>();
        trail->time = 0.04f;
        trail->minVertexDistance = 0.1f;
    }
    void DriveFrames(int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            car->transform().Translate({step, 0, 0});
            loop.Frames(1);
        }
    }

    World world;
    HeadlessLoop loop{world};  // 1/60 s frames
    GameObject* car = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, DropsPointsOlderThanItsTime) {
    DriveFrames(30, 0.2f);
    // 0.04 s keeps the points of the last three frames (ages 0, 1/60 and 2/60 s).
    ASSERT_EQ(trail->points().size(), 3u);
    for (const auto& p : trail->points()) EXPECT_LE(p.age, trail->time);
    EXPECT_EQ(trail->points().back().position, car->transform().position());

    trail->time = 0.74f;  // a long trail keeps more as the car goes on: ages 0 to 44/60 s
    DriveFrames(60, 0.2f);
    EXPECT_EQ(trail->points().size(), 45u);
}

TEST_F(TrailRendererTest, RecordsOnlyAfterMovingFarEnough) {
    trail->time = 10;
    DriveFrames(10, 0.03f);  // 0.3 in all: one point at the start and one every 0.1
    EXPECT_EQ(trail->points().size(), 3u);
}

TEST_F(TrailRendererTest, StopsRecordingWhenNotEmittingAndClearEmpties) {
    trail->time = 10;
    DriveFrames(5, 0.2f);
    trail->emitting = false;
    DriveFrames(5, 0.2f);
    EXPECT_EQ(trail->points().size(), 5u);
    trail->Clear();
    EXPECT_TRUE(trail->points().empty());
}

TEST_F(TrailRendererTest, FollowsGameTimeSoAPausedGameKeepsItsTrail) {
    DriveFrames(3, 0.2f);
    world.time().timeScale = 0;
    loop.Frames(30);
    EXPECT_EQ(trail->points().size(), 3u);
}

TEST_F(TrailRendererTest, WidthAndColourRunFromHeadToTail) {
    trail->time = 2;
    trail->startWidth = 1;
    trail->endWidth = 0.2f;
    trail->startColor = {1, 1, 1, 1};
    trail->endColor = {1, 1, 1, 0};
    EXPECT_FLOAT_EQ(trail->WidthAt(0), 1);
    EXPECT_FLOAT_EQ(trail->WidthAt(1), 0.6f);
    EXPECT_FLOAT_EQ(trail->WidthAt(5), 0.2f);
    EXPECT_FLOAT_EQ(trail->ColorAt(1).a, 0.5f);
}

}  // namespace
