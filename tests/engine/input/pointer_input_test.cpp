// Pointer events as the frame loop sends them: who takes a press, drags on every held frame,
// the release going back to the pressed object, the UI taking the pointer before the world.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/pointer_event.h"
#include "engine/physics/box_collider2d.h"
#include "pointer_scene.h"
#include "support/log_capture.h"

using engine::GameObject;
using engine::PointerEvent;
using engine::Vec2;
using engine::Vec3;
using testing_support::Journal;
using testing_support::PointerLog;

namespace {

using PointerInputTest = testing_support::PointerScene;

// Stands in for a UI canvas: one button over a rectangle of the screen.
class FakeCanvas : public engine::ScreenHitTester {
  public:
    FakeCanvas(engine::Rect area, GameObject* button) : area_(area), button_(button) {}
    // Null outside the area leaves the press to the colliders in the world.
    GameObject* HitTest(Vec2 screenPoint) override { return area_.Contains(screenPoint) ? button_ : nullptr; }

  private:
    engine::Rect area_;
    GameObject* button_;
};

constexpr float kPixelsPerUnit = 96;  // 960 pixels show 10 world units

// One press followed from start to end. Frame() clears the journal first, so each expectation
// lists only the events of the frames it ran.
TEST_F(PointerInputTest, DownThenADragOnEveryHeldFrameThenUp) {
    auto* log = Target("Car", {0, 0})->GetComponent<PointerLog>();
    driver.PressAtWorld({0, 0});
    EXPECT_EQ(Frame(), Journal{"Car.Down"});
    EXPECT_EQ(Frame(3), (Journal{"Car.Drag", "Car.Drag", "Car.Drag"})) << "held still, still dragged";
    EXPECT_EQ(log->events.back().screenDelta, (Vec2{0, 0}));

    // Two moves queued for one frame. The drag must report the travel of both, 96 by 48 pixels
    // from the last frame's position; the second move alone would give 0 by 48.
    driver.MoveToWorld({1, 0});
    driver.MoveToWorld({1, 0.5f});
    EXPECT_EQ(Frame(), Journal{"Car.Drag"}) << "one drag per frame, however many moves";
    const PointerEvent& drag = log->events.back();
    EXPECT_EQ(drag.screenDelta, (Vec2{kPixelsPerUnit, kPixelsPerUnit / 2}));
    EXPECT_FLOAT_EQ(drag.worldPosition.x, 1);
    EXPECT_FLOAT_EQ(drag.worldPosition.y, 0.5f);
    // The world point lies on the z = 0 plane, not at the camera's depth of -10.
    EXPECT_FLOAT_EQ(drag.worldPosition.z, 0);

    driver.ReleaseAtWorld({1, 0.5f});
    EXPECT_EQ(Frame(), Journal{"Car.Up"});
    EXPECT_EQ(Frame(2), Journal{});
}

// The pressed object gets the release in every case; overPressedObject alone tells whether the
// pointer was still on it or on one of its children.
TEST_F(PointerInputTest, TheReleaseGoesToThePressedObjectWhereverThePointerIs) {
    GameObject* car = Target("Car", {-1, 0});
    Target("Spot", {1, 0});
    // Sits at world (-1, 2), clear of the car's own box. It has a collider but no log, so the
    // journal can only name the car or the spot.
    GameObject* badge = world.CreateObject("Badge", &car->transform());
    badge->transform().SetLocalPosition({0, 2});
    badge->AddComponent<engine::BoxCollider2D>();
    auto* log = car->GetComponent<PointerLog>();

    struct Case {
        const char* name;
        Vec3 releaseAt;
        bool overPressedObject;
    };
    // The car covers x -1.5 to -0.5 and y -0.5 to 0.5, so the first point is on it and the second
    // is on the badge alone.
    const Case cases[] = {
        {"over the pressed object", {-1.2f, 0.3f}, true},
        {"over one of its children", {-1, 2}, true},
        {"over another object", {1, 0}, false},
        {"over nothing", {0, -3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.PressAtWorld({-1, 0});
        Frame();
        driver.MoveToWorld(c.releaseAt);
        // Takes the move in a frame of its own; the drag it causes is cleared from the journal by
        // the next Frame().
        Frame();
        driver.ReleaseAtWorld(c.releaseAt);
        EXPECT_EQ(Frame(), Journal{"Car.Up"});
        EXPECT_EQ(log->events.back().overPressedObject, c.overPressedObject);
    }
}

TEST_F(PointerInputTest, AUiButtonOverAColliderTakesThePressAlone) {
    Target("Car", {0, 0});
    // Has no collider, so it can be reached only through the canvas.
    GameObject* button = world.CreateObject("Button");
    auto* buttonLog = button->AddComponent<PointerLog>(journal, "Button");
    // The button covers the car's middle on screen: (270, 480) is world (0, 0).
    FakeCanvas canvas({240, 450, 60, 60}, button);
    // The canvas is a local registered by address while the world belongs to the fixture, so it
    // has to be removed before the test body ends.
    world.Service<engine::ScreenHitTesters>().Add(&canvas);

    driver.PressAt({270, 480});
    EXPECT_EQ(Frame(), Journal{"Button.Down"});
    EXPECT_EQ(Frame(), Journal{"Button.Drag"});
    EXPECT_TRUE(pointer.pressedOnUI());
    // The area spans x 240 to 300 and y 450 to 510, so 275 is a small slip that still counts as on
    // the button.
    driver.ReleaseAt({275, 480});
    EXPECT_EQ(Frame(), Journal{"Button.Up"});
    EXPECT_TRUE(buttonLog->events.back().overPressedObject) << "a click";

    driver.PressAt({270, 480});
    Frame();
    driver.ReleaseAt({100, 100});
    EXPECT_EQ(Frame(), Journal{"Button.Up"});
    EXPECT_FALSE(buttonLog->events.back().overPressedObject) << "let go off the button: no click";

    // Beside the button the car is reached; dragged over the button it keeps its press.
    driver.PressAtWorld({0.4f, 0});
    // World x 0.4 is pixel 270 + 0.4 * 96 = 308.4: past the button's edge at 300, but within the
    // car's edge at 0.5 units.
    EXPECT_EQ(Frame(), Journal{"Car.Down"});
    driver.MoveTo({270, 480});
    // The canvas is asked who takes a press, not who gets the drags and the release of one already
    // taken.
    EXPECT_EQ(Frame(), Journal{"Car.Drag"});
    driver.ReleaseAt({270, 480});
    EXPECT_EQ(Frame(), Journal{"Car.Up"});
    world.Service<engine::ScreenHitTesters>().Remove(&canvas);
}

// The camera looks from z = -10, so a smaller z is nearer: the car at -0.1 lies over the spot at
// 0. The start line is nearest and covers both test points, but with takesPointer off it is passed
// over.
TEST_F(PointerInputTest, TheTopmostColliderTakesThePress) {
    Target("Spot", {0, 0, 0});
    Target("Car", {0, 0, -0.1f}, {0.5f, 0.5f});
    Target("StartLine", {0, 0, -1}, {4, 0.2f})->GetComponent<engine::BoxCollider2D>()->takesPointer = false;
    struct Case {
        Vec3 at;
        const char* expected;
    };
    // The car is half a unit wide and ends at x 0.25, so 0.4 misses it and lands on the spot,
    // which ends at 0.5.
    for (const Case& c : {Case{{0, 0}, "Car.Down"}, Case{{0.4f, 0}, "Spot.Down"}}) {
        driver.PressAtWorld(c.at);
        EXPECT_EQ(Frame(), Journal{c.expected});
        driver.ReleaseAtWorld(c.at);
        Frame();
    }
}

TEST_F(PointerInputTest, AnObjectDestroyedWhileHeldHearsNothingMore) {
    GameObject* car = Target("Car", {0, 0});
    // Turns false once the object is destroyed, which the raw pointer cannot show.
    engine::Ref<GameObject> carRef(car);
    car->GetComponent<PointerLog>()->onEvent = [&](const std::string& what, const PointerEvent&) {
        // Destroys the car from inside its own drag event, the hardest moment: the event is still
        // being delivered.
        if (what == "Drag") world.Destroy(car);
    };
    driver.PressAtWorld({0, 0});
    EXPECT_EQ(Frame(2), (Journal{"Car.Down", "Car.Drag"}));
    EXPECT_FALSE(carRef);
    EXPECT_EQ(Frame(2), Journal{});
    EXPECT_TRUE(pointer.held()) << "the finger is still down";
    // Held state and pressed object are separate: losing the object does not end the press, and
    // only the release below does.
    EXPECT_EQ(pointer.pressedObject(), nullptr);
    driver.ReleaseAtWorld({0, 0});
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_FALSE(pointer.held());
}

TEST_F(PointerInputTest, ActionsOfOneFrameApplyInOrder) {
    Target("A", {-1, 0});
    Target("B", {1, 0});
    driver.PressAtWorld({-1, 0});
    driver.ReleaseAtWorld({-1, 0});
    driver.PressAtWorld({1, 0});
    // All three queued actions are handled in a single frame, and the pointer ends it holding B.
    EXPECT_EQ(Frame(), (Journal{"A.Down", "A.Up", "B.Down"})) << "no drag in the frame of a press";

    testing_support::LogCapture log;
    // B is still held from the frame before, so it must get its release before A gets the press.
    driver.PressAtWorld({-1, 0});
    EXPECT_EQ(Frame(), (Journal{"B.Up", "A.Down"})) << "a press without a release ends the earlier one";
    EXPECT_TRUE(log.Mentions("without a release"));
}

TEST_F(PointerInputTest, OnlyEnabledComponentsOfThePressedObjectHear) {
    GameObject* car = Target("Car", {0, 0});
    // A second log on the same object writing to the same journal: if it heard anything, a
    // "Muted." entry would show up below.
    car->AddComponent<PointerLog>(journal, "Muted")->SetEnabled(false);
    driver.TapAtWorld({0, 0});
    // Read directly, not through Frame(): the tap has already run the loop, and a Frame() here
    // would clear its entries.
    EXPECT_EQ(journal, (Journal{"Car.Down", "Car.Up"}));

    driver.PressAtWorld({0, 0});
    Frame();
    // Switched off in the middle of a press. The drag of that frame is lost, but the press itself
    // survives until the release.
    car->SetActive(false);
    EXPECT_EQ(Frame(), Journal{}) << "nothing reaches it while inactive";
    car->SetActive(true);
    driver.ReleaseAtWorld({0, 0});
    EXPECT_EQ(Frame(), Journal{"Car.Up"}) << "it is still the pressed object";
}

TEST_F(PointerInputTest, ThePointerCanBeReadLikeAMouse) {
    EXPECT_FALSE(pointer.held());
    driver.MoveTo({270 + kPixelsPerUnit, 480});
    EXPECT_EQ(pointer.screenPosition(), (Vec2{0, 0})) << "queued until the next frame";
    Frame();
    EXPECT_EQ(pointer.screenPosition(), (Vec2{270 + kPixelsPerUnit, 480}));
    EXPECT_FLOAT_EQ(pointer.worldPosition().x, 1);
    world.FindWithTag("MainCamera")->transform().SetPosition({2, 0, -10});
    // No frame runs between moving the camera and this read, so the position is worked out on
    // demand: one unit right of the centre plus the camera's x of 2.
    EXPECT_FLOAT_EQ(pointer.worldPosition().x, 3) << "through the camera as it is now";

    driver.PressAt({10, 10});
    Frame();
    EXPECT_TRUE(pointer.held());
    EXPECT_EQ(pointer.pressedObject(), nullptr) << "pressed on nothing";
    // Stays queued and is applied in the same frame as the press on the car below, ahead of it.
    driver.ReleaseAt({10, 10});
    GameObject* car = Target("Car", {3, 0});
    driver.PressAtWorld({3, 0});
    Frame();
    EXPECT_EQ(pointer.pressedObject(), car);
    EXPECT_FALSE(pointer.pressedOnUI());
}

// Builds its own world, because the fixture always adds a main camera.
TEST(PointerWithoutCameraTest, ScreenPointsAreWorldPoints) {
    testing_support::LogCapture log;
    Journal journal;
    engine::World world;
    GameObject* car = world.CreateObject("Car");
    car->transform().SetPosition({100, 50});
    car->AddComponent<engine::BoxCollider2D>(Vec2{10, 10});
    car->AddComponent<PointerLog>(journal, "Car");
    engine::PointerInput& pointer = world.Service<engine::PointerInput>();
    // The box is 10 wide around x 100, so it spans 95 to 105 and holds 102 only if pixels are
    // taken as world units.
    pointer.Press({102, 50});
    engine::HeadlessLoop(world).Frames(3);
    EXPECT_EQ(journal, (Journal{"Car.Down", "Car.Drag", "Car.Drag"}));
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1) << "said once, not every frame";
}

}  // namespace
