#pragma once
// A world stepped at a fixed 1/60 s, its tween manager, and a few helpers shared by the tween tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/headless_loop.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace tween_testing {

// Something with a colour, as sprites, images and texts have.
struct Tint : engine::Component {
    engine::Color value = engine::Color::White();
    engine::Color color() const { return value; }
    void SetColor(engine::Color c) { value = c; }
};

// Something with an opacity of its own, as a fading group has.
struct Group : engine::Component {
    float opacity = 1;
    float alpha() const { return opacity; }
    void SetAlpha(float a) { opacity = a; }
};

class TweenTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = engine::HeadlessLoop::kDefaultFrameSeconds;

    engine::World world;
    engine::HeadlessLoop loop{world};
    engine::TweenManager& tweens = world.Service<engine::TweenManager>();

    engine::GameObject& Make(const std::string& name = "Thing", engine::Vec3 position = {}) {
        engine::GameObject* o = world.CreateObject(name);
        o->transform().SetPosition(position);
        return *o;
    }
    // Frames stepped until the handle reads empty (auto-killed), at most `limit`.
    int FramesUntilDead(const engine::TweenHandle& handle, int limit = 10000) {
        int frames = 0;
        while (handle && frames < limit) {
            loop.Frames(1);
            ++frames;
        }
        return frames;
    }
};

inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace tween_testing
