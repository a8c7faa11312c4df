// Overlap queries: what they see, and the topmost-first order that pointer hits rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/world.h"

using engine::BoxCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Places named box and circle colliders in a world and compares the names a query returns with an
// expected list, order included. Box makes the object and its collider, Physics2D answers the
// query, and Names turns the hits into strings. No frame is run, so a query has to reflect moves,
// switches and destroys made just before it.
class QueriesTest : public ::testing::Test {
  protected:
    BoxCollider2D* Box(const std::string& name, Vec3 position, Vec2 size = {1, 1}) {
        GameObject* go = world.CreateObject(name);
        go->transform().SetPosition(position);
        return go->AddComponent<BoxCollider2D>(size);
    }
    static std::vector<std::string> Names(const std::vector<Collider2D*>& hits) {
        std::vector<std::string> names;
        for (Collider2D* c : hits) names.push_back(c->gameObject().name());
        return names;
    }

    engine::World world;
    // Declared after world, because members are initialised in order and this reference is taken
    // from it.
    engine::Physics2D& physics = world.Service<engine::Physics2D>();
};

TEST_F(QueriesTest, TopmostFirstByOrderThenNearnessThenAge) {
    Box("Spot", {0, 0, 0});
    Box("Car", {0, 0, -0.1f}, {0.5f, 0.5f});  // nearer the camera
    Box("Crate", {0, 0, 0});                  // woken after the spot
    Box("Banner", {0, 0, 0})->pointerOrder = 1;
    // Banner lies deeper than Car, yet its pointerOrder of 1 puts it first: depth decides only
    // between equal orders, and age only between equal depths.
    EXPECT_EQ(Names(physics.OverlapPoint({0, 0})),
              (std::vector<std::string>{"Banner", "Car", "Crate", "Spot"}));
    // Car is 0.5 wide and ends at x = 0.25, while the boxes of width 1 reach 0.5.
    EXPECT_EQ(Names(physics.OverlapPoint({0.4f, 0})), (std::vector<std::string>{"Banner", "Crate", "Spot"}));
}

TEST_F(QueriesTest, PointerTargetSkipsCollidersThatLetThePointerThrough) {
    Box("Spot", {0, 0, 0});
    Box("StartLine", {0, 0, -1})->takesPointer = false;
    // StartLine is nearer at z -1, so it would win if it took the pointer.
    EXPECT_EQ(physics.PointerTargetAt({0, 0})->gameObject().name(), "Spot");
    EXPECT_EQ(physics.PointerTargetAt({3, 0}), nullptr);
}

TEST_F(QueriesTest, OnlyLiveCollidersAreSeen) {
    Box("Disabled", {0, 0})->SetEnabled(false);
    Box("Inactive", {0, 0})->gameObject().SetActive(false);
    BoxCollider2D* doomed = Box("Doomed", {0, 0});
    // The query follows with no frame in between, so a destroyed collider must drop out as soon as
    // Destroy is called.
    world.Destroy(&doomed->gameObject());
    Box("Live", {0, 0});
    EXPECT_EQ(Names(physics.OverlapPoint({0, 0})), std::vector<std::string>{"Live"});
}

TEST_F(QueriesTest, CircleAndBoxAreasFindWhatTheyCover) {
    Box("Origin", {0, 0});
    Box("Right", {2, 0});
    Box("Far", {10, 0});
    world.CreateObject("Round")->AddComponent<engine::CircleCollider2D>(0.5f)->transform().SetPosition(
        {0, 2});
    // The circle spans x 0.4 to 1.6 and so reaches both Origin, ending at 0.5, and Right, starting
    // at 1.5. Order and depth are equal, so the later made comes first.
    EXPECT_EQ(Names(physics.OverlapCircle({1, 0}, 0.6f)), (std::vector<std::string>{"Right", "Origin"}));
    EXPECT_EQ(Names(physics.OverlapCircle({0, 1}, 0.6f)), (std::vector<std::string>{"Round", "Origin"}));
    // Too small to bridge the gap between the boxes, from x = 0.5 to 1.5.
    EXPECT_EQ(Names(physics.OverlapBox({1, 0}, {0.5f, 0.5f})), std::vector<std::string>{});
    // The angle is in degrees: a quarter turn lays the side of 3 along x, across both boxes.
    EXPECT_EQ(Names(physics.OverlapBox({1, 0}, {0.5f, 3.0f}, 90)),
              (std::vector<std::string>{"Right", "Origin"}));
}

}  // namespace
