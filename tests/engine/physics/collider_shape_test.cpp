// Where a collider is in the world (position, rotation, scale, parents, offset) and when two
// outlines count as overlapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/shape2d.h"
#include "engine/scene/world.h"

using engine::Shape2D;
using engine::Vec2;
using engine::Vec3;

namespace {

// A child under a parent, each with its own scale and rotation, and world points that must fall
// inside or outside its collider.
struct Placement {
    const char* name;
    Vec3 parentScale;
    float parentRotation;
    Vec3 localScale;
    float localRotation;
    // In the child's local space, so the scale and rotation of both objects apply to it.
    Vec2 offset;
    bool circle;  // else a unit box
    std::vector<Vec2> inside, outside;
};

TEST(ColliderShapeTest, FollowsWorldPositionRotationAndLossyScale) {
    // A unit box reaches 0.5 from its centre, and the default circle has that radius. Turned 45
    // degrees, the box reaches 0.707 along the axes but only 0.5 along the diagonals, so (0.45,
    // 0.45), at 0.64, is out. Under the quarter-turned parent the height of 3 lies along x and
    // reaches 1.5. An offset of 1 under scale 2 puts a box of width 2 at x 2, covering 1 to 3. The
    // circle scaled by 3 has radius 1.5, and (1.1, 1.1) is 1.56 away.
    const Placement cases[] = {
        {"plain box",
         {1, 1, 1},
         0,
         {1, 1, 1},
         0,
         {},
         false,
         {{0.5f, 0.5f}, {-0.49f, 0}},
         {{0.51f, 0}, {0, 0.6f}}},
        {"box turned 45 degrees reaches its corners",
         {1, 1, 1},
         0,
         {1, 1, 1},
         45,
         {},
         false,
         {{0.7f, 0}, {0, -0.7f}},
         {{0.45f, 0.45f}}},
        {"box stretched in x", {1, 1, 1}, 0, {2, 1, 1}, 0, {}, false, {{0.99f, 0}}, {{0, 0.51f}}},
        {"mirrored box stays where it is",
         {1, 1, 1},
         0,
         {-2, 1, 1},
         0,
         {},
         false,
         {{0.99f, 0}, {-0.99f, 0}},
         {{1.01f, 0}}},
        {"parent turned a quarter with a tall scale",
         {1, 3, 1},
         90,
         {1, 1, 1},
         0,
         {},
         false,
         {{1.4f, 0}},
         {{0, 0.6f}}},
        {"offset turns with the object", {1, 1, 1}, 0, {1, 1, 1}, 90, {1, 0}, false, {{0, 1}}, {{1, 0}}},
        {"offset scales with the parent",
         {2, 2, 1},
         0,
         {1, 1, 1},
         0,
         {1, 0},
         false,
         {{2, 0}, {2.9f, 0}},
         {{0.9f, 0}}},
        {"circle takes the larger scale",
         {1, 1, 1},
         0,
         {1, 3, 1},
         0,
         {},
         true,
         {{1.45f, 0}, {0, 1.45f}},
         {{1.1f, 1.1f}}},
        {"circle under a mirrored parent", {-2, 1, 1}, 0, {1, 1, 1}, 0, {}, true, {{0.99f, 0}}, {{0, 1.01f}}},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row, so no object is left over from the one before.
        engine::World world;
        engine::GameObject* parent = world.CreateObject("Parent");
        parent->transform().SetLocalScale(c.parentScale);
        parent->transform().SetLocalRotationZ(c.parentRotation);
        engine::GameObject* go = world.CreateObject("Child", &parent->transform());
        go->transform().SetLocalScale(c.localScale);
        go->transform().SetLocalRotationZ(c.localRotation);
        // Both branches need a common pointer type, so one is cast to the base and the other
        // converts to it.
        engine::Collider2D* collider =
            c.circle ? static_cast<engine::Collider2D*>(go->AddComponent<engine::CircleCollider2D>())
                     : go->AddComponent<engine::BoxCollider2D>();
        collider->offset = c.offset;
        // No frame has run since the transforms and the offset were set, so the outline must come
        // from their current values.
        for (Vec2 p : c.inside) EXPECT_TRUE(collider->OverlapPoint(p)) << p.x << ", " << p.y;
        for (Vec2 p : c.outside) EXPECT_FALSE(collider->OverlapPoint(p)) << p.x << ", " << p.y;
    }
}

// Touching is not overlapping: boxes sharing an edge and circles sharing one point are both
// expected to be apart.
TEST(ColliderShapeTest, ShapesOverlapOnlyWhenTheyShareArea) {
    struct Case {
        const char* name;
        Shape2D a, b;
        bool overlap;
    };
    // The diamond's edge is |x| + |y| = 0.707. The small box beside it starts at (0.65, 0.65),
    // within the diamond's bounds, but its nearest corner sums to 1.3; centred on the x axis it
    // starts at 0.65, short of the tip at 0.707, and is hit. The bar at 30 degrees passes y 0.87
    // at x 1.5, through the small box. A circle at (0.9, 0.9) is 0.57 from the unit box's corner,
    // so radius 0.5 falls short and 0.6 reaches it.
    const Case cases[] = {
        {"boxes edge to edge", Shape2D::Box({0, 0}, {1, 1}), Shape2D::Box({1, 0}, {1, 1}), false},
        {"boxes a little into each other", Shape2D::Box({0, 0}, {1, 1}), Shape2D::Box({0.99f, 0}, {1, 1}),
         true},
        {"box inside a box", Shape2D::Box({0, 0}, {4, 4}), Shape2D::Box({0.5f, 0}, {1, 1}), true},
        // The bounds of the diamond reach the small box, the diamond itself does not.
        {"diamond beside a box's corner", Shape2D::Box({0, 0}, {1, 1}, 45),
         Shape2D::Box({0.9f, 0.9f}, {0.5f, 0.5f}), false},
        {"diamond tip into a box", Shape2D::Box({0, 0}, {1, 1}, 45), Shape2D::Box({0.9f, 0}, {0.5f, 0.5f}),
         true},
        {"turned bar across a box", Shape2D::Box({0, 0}, {4, 0.1f}, 30),
         Shape2D::Box({1.5f, 0.85f}, {0.2f, 0.2f}), true},
        {"circles touching", Shape2D::Circle({0, 0}, 0.5f), Shape2D::Circle({1, 0}, 0.5f), false},
        {"circles crossing", Shape2D::Circle({0, 0}, 0.5f), Shape2D::Circle({0.9f, 0}, 0.5f), true},
        {"circle short of a box's corner", Shape2D::Box({0, 0}, {1, 1}), Shape2D::Circle({0.9f, 0.9f}, 0.5f),
         false},
        {"circle over a box's corner", Shape2D::Circle({0.9f, 0.9f}, 0.6f), Shape2D::Box({0, 0}, {1, 1}),
         true},
        {"circle inside a box", Shape2D::Box({0, 0}, {4, 4}), Shape2D::Circle({0.5f, 0.5f}, 0.1f), true},
        {"box collapsed to a point away from a box", Shape2D::Box({3, 3}, {0, 0}),
         Shape2D::Box({0, 0}, {1, 1}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::Overlaps(c.a, c.b), c.overlap);
        // Box and circle pairs can arrive in either order, and both orders must agree.
        EXPECT_EQ(engine::Overlaps(c.b, c.a), c.overlap) << "the test is symmetric";
    }
}

// Unlike the overlap of two shapes, a point test includes the border: (0.5, 0.5) is the very
// corner of the unit box, and (0, 1) lies exactly one radius from the circle's centre.
TEST(ColliderShapeTest, APointOnTheEdgeIsInside) {
    EXPECT_TRUE(Shape2D::Box({0, 0}, {1, 1}).Contains({0.5f, 0.5f}));
    EXPECT_TRUE(Shape2D::Circle({0, 0}, 1).Contains({0, 1}));
    EXPECT_FALSE(Shape2D::Box({0, 0}, {0, 0}).Contains({1, 1})) << "a collapsed box holds no far point";
}

}  // namespace
