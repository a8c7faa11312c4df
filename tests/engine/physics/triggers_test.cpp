// Trigger overlaps as the frame loop sends them: which pairs meet, the order of enter, stay and
// exit, and overlaps that end because a collider is switched off, deactivated or destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/loop/headless_loop.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/world.h"
#include "support/recorder.h"
#include "trigger_log.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;
using testing_support::Journal;
using testing_support::TriggerLog;

namespace {

// Moves, switches and destroys colliders, runs frames and compares the trigger calls that were
// heard with an expected journal. Box puts a collider and a TriggerLog on one object, and the logs
// write to one shared journal in the order the calls arrive. Frame empties that journal, runs one
// frame and returns a copy, so its result covers that frame alone. Tests that go through a table
// of cases or watch a world being torn down build their own World in an inner block, with the
// journal declared outside it.
class TriggersTest : public ::testing::Test {
  protected:
    // A logged object with a box collider; the label in the journal is the object's name.
    GameObject* Box(const std::string& name, Vec3 position, Vec2 size, bool trigger) {
        GameObject* go = world.CreateObject(name);
        go->transform().SetPosition(position);
        go->AddComponent<BoxCollider2D>(size)->isTrigger = trigger;
        go->AddComponent<TriggerLog>(journal, name);
        return go;
    }
    // The journal of one frame.
    Journal Frame() {
        // Also drops what was written since the last frame, such as an exit sent from inside
        // SetActive.
        journal.clear();
        loop.Frames(1);
        return journal;
    }

    Journal journal;  // outlives the world
    World world;
    engine::HeadlessLoop loop{world};
};

TEST_F(TriggersTest, EnterStayAndExitFollowAnObjectMovedOverAndAway) {
    Box("Spot", {0, 0}, {1, 1}, true);
    GameObject* car = Box("Car", {2, 0}, {0.5f, 0.5f}, false);

    struct Step {
        float carX;
        Journal expected;
    };
    // The spot reaches 0.5 from its centre and the car 0.25, so they overlap while the car's x is
    // within 0.75 of zero: 0.6 and -0.6 still count, 2 does not. The frame of an enter also sends
    // a stay, and the frame of an exit sends none.
    const Step steps[] = {
        {2.0f, {}},
        {0.6f, {"Spot.Enter:Car", "Car.Enter:Spot", "Spot.Stay:Car", "Car.Stay:Spot"}},
        {0.2f, {"Spot.Stay:Car", "Car.Stay:Spot"}},
        {-0.6f, {"Spot.Stay:Car", "Car.Stay:Spot"}},
        {-2.0f, {"Spot.Exit:Car", "Car.Exit:Spot"}},
        {-2.0f, {}},
        {0.0f, {"Spot.Enter:Car", "Car.Enter:Spot", "Spot.Stay:Car", "Car.Stay:Spot"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("car at x = " + std::to_string(step.carX));
        // The car is moved between frames, so each frame judges the overlap by where the car
        // stands when it runs.
        car->transform().SetPosition({step.carX, 0});
        EXPECT_EQ(Frame(), step.expected);
    }
}

TEST_F(TriggersTest, PairsMeetWhenAtLeastOneIsATriggerOnAnotherObject) {
    struct Case {
        const char* name;
        bool firstTrigger, secondTrigger, sameObject;
        bool meet;
    };
    const Case cases[] = {
        {"two solids", false, false, false, false},      {"trigger and solid", true, false, false, true},
        {"solid and trigger", false, true, false, true}, {"two triggers", true, true, false, true},
        {"same object", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the block, since the logs in w hold a reference to it and it must
        // outlive them.
        Journal j;
        {
            World w;
            GameObject* a = w.CreateObject("A");
            a->AddComponent<BoxCollider2D>()->isTrigger = c.firstTrigger;
            a->AddComponent<TriggerLog>(j, "A");
            // In the last case both colliders sit on A. Both are triggers and cover each other, so
            // only their sharing an object keeps them from meeting.
            GameObject* b = c.sameObject ? a : w.CreateObject("B");
            b->AddComponent<CircleCollider2D>()->isTrigger = c.secondTrigger;
            engine::HeadlessLoop(w).Frames(1);
            // One overlap is counted for the pair, even when both sides are triggers.
            EXPECT_EQ(w.Service<engine::Physics2D>().overlapCount(), c.meet ? 1 : 0);
        }
        EXPECT_EQ(!j.empty(), c.meet);
    }
}

TEST_F(TriggersTest, ExitsComeFirstAndTheNearestOverlapIsHeardLast) {
    Box("Left", {0, 0}, {1, 1}, true);
    Box("Right", {1, 0}, {1, 1}, true);  // edge to edge: the spots themselves do not touch
    GameObject* car = Box("Car", {-1, 0}, {0.5f, 0.5f}, false);
    // The car spans -1.25 to -0.75 here and touches neither spot, so the next move is a true
    // enter.
    Frame();

    // From the left spot only onto the right one in one frame: the left's exit must not undo
    // what the right's stay says, so it goes out first.
    car->transform().SetPosition({0, 0});
    Frame();
    car->transform().SetPosition({1.1f, 0});
    // At 1.1 the car spans 0.85 to 1.35, clear of Left, which ends at 0.5.
    EXPECT_EQ(Frame(), (Journal{"Left.Exit:Car", "Car.Exit:Left", "Right.Enter:Car", "Car.Enter:Right",
                                "Right.Stay:Car", "Car.Stay:Right"}));

    // Over both: the nearer spot's stay comes last, whichever was entered first.
    car->transform().SetPosition({0.4f, 0});
    // At 0.4 the car spans 0.15 to 0.65 and overlaps both. It is 0.4 from Left's centre and 0.6
    // from Right's, so Left's stay comes last. The enter still goes out before both stays.
    EXPECT_EQ(Frame(), (Journal{"Left.Enter:Car", "Car.Enter:Left", "Right.Stay:Car", "Car.Stay:Right",
                                "Left.Stay:Car", "Car.Stay:Left"}));
    car->transform().SetPosition({0.6f, 0});
    // At 0.6 the distances swap, and the order of the stays with them, though no overlap began or
    // ended.
    EXPECT_EQ(Frame(), (Journal{"Left.Stay:Car", "Car.Stay:Left", "Right.Stay:Car", "Car.Stay:Right"}));
}

TEST_F(TriggersTest, OnlyEnabledComponentsOnActiveObjectsHear) {
    Box("Spot", {0, 0}, {1, 1}, true);
    GameObject* car = Box("Car", {0, 0}, {1, 1}, false);
    // Shares the car with a log that does hear, so the missing "Muted" lines can only come from
    // its own enabled flag.
    car->AddComponent<TriggerLog>(journal, "Muted")->SetEnabled(false);
    EXPECT_EQ(Frame(), (Journal{"Spot.Enter:Car", "Car.Enter:Spot", "Spot.Stay:Car", "Car.Stay:Spot"}));
}

// Each way of taking a collider out of an overlap, and who hears the exit, when.
TEST_F(TriggersTest, SwitchingAColliderOffEndsItsOverlapsAtOnce) {
    struct Case {
        const char* name;
        std::function<void(World&, GameObject& car)> act;
        Journal atOnce;     // heard inside the call
        Journal nextFrame;  // heard during the next frame
    };
    // Who hears depends on what is left to listen. With just the collider gone, the car's log is
    // still on an active object and both sides hear the exit. With the car or its parent inactive,
    // or the car destroyed, only the spot does. Disabling and deactivating send the exit inside
    // the call; destroying leaves it to the next frame.
    const Case cases[] = {
        {"collider disabled",
         [](World&, GameObject& car) { car.GetComponent<BoxCollider2D>()->SetEnabled(false); },
         {"Spot.Exit:Car", "Car.Exit:Spot"},
         {}},
        {"object deactivated", [](World&, GameObject& car) { car.SetActive(false); }, {"Spot.Exit:Car"}, {}},
        {"parent deactivated",
         [](World&, GameObject& car) { car.transform().parent()->gameObject().SetActive(false); },
         {"Spot.Exit:Car"},
         {}},
        {"object destroyed", [](World& w, GameObject& car) { w.Destroy(&car); }, {}, {"Spot.Exit:Car"}},
        {"collider destroyed",
         [](World& w, GameObject& car) { w.Destroy(car.GetComponent<BoxCollider2D>()); },
         {},
         {"Spot.Exit:Car", "Car.Exit:Spot"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        {
            World w;
            engine::HeadlessLoop frames(w);
            GameObject* spot = w.CreateObject("Spot");
            spot->AddComponent<BoxCollider2D>()->isTrigger = true;
            spot->AddComponent<TriggerLog>(j, "Spot");
            // Stands between the world and the car so that one case can deactivate a parent; the
            // other cases leave it alone.
            GameObject* holder = w.CreateObject("Holder");
            GameObject* car = w.CreateObject("Car", &holder->transform());
            car->AddComponent<BoxCollider2D>();
            car->AddComponent<TriggerLog>(j, "Car");
            frames.Frames(1);
            // Removes the enter and stay of the first frame, leaving only what the action causes.
            j.clear();

            c.act(w, *car);
            EXPECT_EQ(j, c.atOnce);
            j.clear();
            // Two frames, so that an exit sent twice or a stay that lingers would show up as well.
            frames.Frames(2);
            EXPECT_EQ(j, c.nextFrame);
            EXPECT_EQ(w.Service<engine::Physics2D>().overlapCount(), 0);
        }
    }
}

TEST_F(TriggersTest, ASwitchedOnColliderEntersAgainOnTheNextFrame) {
    Box("Spot", {0, 0}, {1, 1}, true);
    GameObject* car = Box("Car", {0, 0}, {1, 1}, false);
    Frame();
    car->SetActive(false);
    car->SetActive(true);
    // The exit was sent inside SetActive(false) and cleared by Frame. The switch off ended the old
    // overlap, so this frame starts with an enter and not just a stay.
    EXPECT_EQ(Frame(), (Journal{"Spot.Enter:Car", "Car.Enter:Spot", "Spot.Stay:Car", "Car.Stay:Spot"}));
}

TEST_F(TriggersTest, DestroyedDuringAFrameExitsBeforeItIsFreed) {
    GameObject* spot = Box("Spot", {0, 0}, {1, 1}, true);
    GameObject* car = Box("Car", {0, 0}, {0.5f, 0.5f}, false);
    // Can still be asked after the object is gone, which the raw pointer cannot.
    engine::Ref<GameObject> carRef(car);
    // The spot destroys the car from its stay: the rest of this frame's calls for the pair are
    // dropped, and the exit comes when the car goes at the end of the frame.
    spot->GetComponent<TriggerLog>()->onCall = [&](const std::string& what, engine::Collider2D& other) {
        // Waits for the stay so that both sides have heard their enter first.
        if (what == "Stay") world.Destroy(&other.gameObject());
    };
    EXPECT_EQ(Frame(), (Journal{"Spot.Enter:Car", "Car.Enter:Spot", "Spot.Stay:Car", "Spot.Exit:Car"}));
    EXPECT_FALSE(carRef);
    EXPECT_EQ(Frame(), Journal{});
}

TEST_F(TriggersTest, AHandlerThatSwitchesTheOtherOffCutsThePairShort) {
    GameObject* spot = Box("Spot", {0, 0}, {1, 1}, true);
    Box("Car", {0, 0}, {0.5f, 0.5f}, false);
    spot->GetComponent<TriggerLog>()->onCall = [](const std::string& what, engine::Collider2D& other) {
        // The spot's exit arrives nested inside this call and runs the handler again, so the check
        // on what keeps it from acting a second time.
        if (what == "Enter") other.gameObject().SetActive(false);
    };
    // The log writes before it calls the handler, so the enter stands ahead of the exit it causes.
    // The car's own enter and both stays are never sent.
    EXPECT_EQ(Frame(), (Journal{"Spot.Enter:Car", "Spot.Exit:Car"}));
}

TEST_F(TriggersTest, OverlapsEndingTogetherOrWithTheWorldSendNothing) {
    GameObject* spot = Box("Spot", {0, 0}, {1, 1}, true);
    GameObject* car = Box("Car", {0, 0}, {1, 1}, false);
    // Overlaps neither of the two and stays alive, so a call that went to the wrong object would
    // be noticed.
    Box("Other", {5, 0}, {1, 1}, true);
    Frame();
    world.Destroy(spot);
    world.Destroy(car);
    // Both sides go in the same frame, so neither is left to hear the other leave.
    EXPECT_EQ(Frame(), Journal{});

    Journal j;
    {
        World w;
        for (const char* name : {"A", "B"}) {
            GameObject* go = w.CreateObject(name);
            go->AddComponent<BoxCollider2D>()->isTrigger = true;
            go->AddComponent<TriggerLog>(j, name);
        }
        engine::HeadlessLoop(w).Frames(1);
        // From here on only the teardown of w could write to j, while A and B still overlap.
        j.clear();
    }
    EXPECT_EQ(j, Journal{}) << "quitting tells nobody that overlaps end";
}

TEST_F(TriggersTest, ObjectsMadeByAHandlerJoinOnTheNextFrame) {
    GameObject* spot = Box("Spot", {0, 0}, {1, 1}, true);
    Box("Car", {0, 0}, {0.5f, 0.5f}, false);
    spot->GetComponent<TriggerLog>()->onCall = [&](const std::string& what, engine::Collider2D&) {
        // Adds a collider while trigger calls are being sent. The crate's own enter runs this
        // again on the next frame and makes another crate, so the test looks for one line and not
        // a whole journal.
        if (what == "Enter") Box("Crate", {0, 0}, {0.5f, 0.5f}, false);
    };
    Frame();
    Journal next = Frame();
    EXPECT_NE(std::find(next.begin(), next.end(), "Crate.Enter:Spot"), next.end());
}

}  // namespace
