// Lifecycle order of components as the frame loop drives it.
#include <gtest/gtest.h>

#include "engine/loop/headless_loop.h"
#include "engine/scene/world.h"
#include "support/recorder.h"

using engine::GameObject;
using engine::World;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// Each Recorder writes its callbacks to the shared journal as "name.Callback", so a test checks
// order by comparing the whole list.
class LifecycleTest : public ::testing::Test {
  protected:
    Journal journal;  // outlives the world, whose teardown still reports
    World world;
    engine::HeadlessLoop loop{world};
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    GameObject* go = world.CreateObject("A");
    go->AddComponent<Recorder>(journal, "a");
    // Both calls happen inside AddComponent, before any frame. Start waits for the first frame and
    // is not repeated on the second.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    loop.Frames(2);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                                "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsOnNextFrame) {
    GameObject* go = world.CreateObject("A");
    auto* a = go->AddComponent<Recorder>(journal, "a");
    // Keeps a's Update and LateUpdate out of the journal, while its onUpdate hook still runs.
    a->recordUpdates = false;
    a->onUpdate = [&](Recorder& self) {
        // Without the frame check, frame 2 would add another "b" and spoil the second comparison.
        if (world.time().frameCount == 1) self.gameObject().AddComponent<Recorder>(journal, "b");
    };
    loop.Frames(1);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "b.Awake", "b.OnEnable"}))
        << "not started yet, so no Update or LateUpdate in the frame it was added";
    loop.Frames(1);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "b.Awake", "b.OnEnable", "b.Start",
                                "b.Update", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentWaitsForStartAndGetsNoUpdate) {
    GameObject* go = world.CreateObject("A");
    auto* a = go->AddComponent<Recorder>(journal, "a");
    a->SetEnabled(false);
    loop.Frames(2);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    // Cleared so that the next comparison shows only what enabling brings: Start comes now for the
    // first time, and Awake does not come again.
    journal.clear();
    a->SetEnabled(true);
    loop.Frames(1);
    EXPECT_EQ(journal, (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
    GameObject* parent = world.CreateObject("Parent");
    parent->SetActive(false);
    GameObject* child = world.CreateObject("Child", &parent->transform());
    child->AddComponent<Recorder>(journal, "c");
    EXPECT_TRUE(journal.empty());
    // The child's own flag is untouched. It is inactive only through its parent, and that is
    // enough to hold back Awake.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(journal.back(), "c.OnDisable");
}

TEST_F(LifecycleTest, ConstructionBatchWakesAfterTheWholeTreeIsWired) {
    struct Sibling : engine::Component {};
    struct Seeker : engine::Component {
        bool sawSibling = false;
        void Awake() override { sawSibling = gameObject().GetComponent<Sibling>() != nullptr; }
    };
    Seeker* seeker = nullptr;
    {
        World::ConstructionBatch batch(world);
        GameObject* go = world.CreateObject("A");
        // The seeker is added before the sibling it looks for. Without the batch its Awake would
        // run right here and find nothing.
        seeker = go->AddComponent<Seeker>();
        go->AddComponent<Sibling>();
    }
    EXPECT_TRUE(seeker->sawSibling);
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
    GameObject* victim = world.CreateObject("Victim");
    auto* v = victim->AddComponent<Recorder>(journal, "v");
    GameObject* child = world.CreateObject("Child", &victim->transform());
    child->AddComponent<Recorder>(journal, "c")->recordUpdates = false;
    v->recordUpdates = false;
    // Refs turn empty when their target is destroyed, so they can be asked afterwards, when the
    // raw pointers victim and v must no longer be used.
    engine::Ref<GameObject> victimRef(victim);
    engine::Ref<Recorder> childRecorder(child->GetComponent<Recorder>());

    GameObject* killer = world.CreateObject("Killer");
    auto* k = killer->AddComponent<Recorder>(journal, "k");
    k->recordUpdates = false;
    bool aliveDuringFrame = false;
    k->onUpdate = [&](Recorder&) {
        // Acts on frame 2 only. Frame 1 gets the Start calls over with, and clearing the journal
        // after it leaves just the entries of the destruction.
        if (world.time().frameCount != 2) return;
        world.Destroy(victimRef.get());
        // Checked right after Destroy, still inside Update: the object can be reached and keeps
        // its name until the frame ends.
        aliveDuringFrame = static_cast<bool>(victimRef) && victimRef->name() == "Victim";
    };
    loop.Frames(1);
    journal.clear();
    loop.Frames(1);
    EXPECT_TRUE(aliveDuringFrame);
    EXPECT_FALSE(victimRef);
    EXPECT_TRUE(victimRef.expired());
    EXPECT_FALSE(childRecorder) << "children go with their parent";
    EXPECT_EQ(journal, (Journal{"v.OnDisable", "c.OnDisable", "c.OnDestroy", "v.OnDestroy"}))
        << "every part is disabled first, then children are destroyed before their parent";
    EXPECT_EQ(world.Find("Victim"), nullptr);
    EXPECT_EQ(world.Find("Killer"), killer);
}

TEST_F(LifecycleTest, DestroyedComponentGetsNoFurtherUpdateInTheSameFrame) {
    GameObject* go = world.CreateObject("A");
    auto* first = go->AddComponent<Recorder>(journal, "first");
    auto* second = go->AddComponent<Recorder>(journal, "second");
    first->recordUpdates = false;
    // Runs before second's turn in the same Update pass, since first was added earlier. Just one
    // frame is run, because on another the hook would use a pointer to a destroyed component.
    first->onUpdate = [&](Recorder&) { world.Destroy(second); };
    loop.Frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "second.Update"), 0);
    EXPECT_EQ(journal.back(), "second.OnDestroy");
    EXPECT_EQ(go->GetComponent<Recorder>(), first);
    EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(LifecycleTest, ApplicationNoticesReachActiveComponents) {
    world.CreateObject("A")->AddComponent<Recorder>(journal, "a");
    GameObject* off = world.CreateObject("Off");
    off->SetActive(false);
    off->AddComponent<Recorder>(journal, "off");
    // Drops the entries from a's waking, so only the notices are compared. The flag of each notice
    // is written as 1 or 0.
    journal.clear();
    world.SendApplicationPause(true);
    world.SendApplicationFocus(false);
    world.SendApplicationFocus(true);
    world.SendApplicationPause(false);
    world.SendApplicationQuit();
    EXPECT_EQ(journal, (Journal{"a.Pause:1", "a.Focus:0", "a.Focus:1", "a.Pause:0", "a.Quit"}));
    // The last focus notice sent was true, and the pause and quit notices after it leave that as
    // it is.
    EXPECT_TRUE(world.application().focused);
}

TEST_F(LifecycleTest, WorldTeardownCallsOnDestroy) {
    {
        // An inner world, so that its teardown happens while the journal can still be read. No
        // frame runs, hence no Start among the entries.
        World inner;
        inner.CreateObject("A")->AddComponent<Recorder>(journal, "a");
    }
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

}  // namespace
