// A scene singleton claims its class's `Instance` when it wakes, by its policy, and lets go when
// it goes; a subclass's own start-up and clean-up run around the claim.
#include "engine/scene/scene_singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/headless_loop.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Passing the class to its own base gives each singleton class a separate `Instance`. This one
// takes the default policy, under which the first to wake keeps the claim.
class Keeper : public SceneSingleton<Keeper> {};
class Taker : public SceneSingleton<Taker, InstancePolicy::Overwrite> {};

// Notes what it sees of `Instance` in its own start-up and clean-up.
class Noted : public SceneSingleton<Noted> {
  public:
    // Holds a reference, so the list has to outlive the component, including its clean-up.
    explicit Noted(std::vector<std::string>& notes) : notes_(notes) {}
    void OnAwake() override { notes_.push_back(Instance == this ? "awake:holder" : "awake:other"); }
    void OnDestroying() override {
        notes_.push_back(Instance == this ? "destroying:holder" : "destroying:other");
    }

  private:
    std::vector<std::string>& notes_;
};

// Puts each component on a new active object, so it has woken, and its claim is settled, by the
// time this returns.
template <class T, class... Args>
T* Make(World& world, const std::string& name, Args&&... args) {
    return world.CreateObject(name)->AddComponent<T>(std::forward<Args>(args)...);
}

class SceneSingletonTest : public ::testing::Test {
  protected:
    std::vector<std::string> notes;  // outlives the world, whose teardown still notes
    World world;
    HeadlessLoop loop{world};
};

TEST_F(SceneSingletonTest, KeepFirstLeavesInstanceWithTheFirstUntilItGoes) {
    Keeper* first = Make<Keeper>(world, "First");
    Keeper* second = Make<Keeper>(world, "Second");
    EXPECT_EQ(Keeper::Instance, first);

    world.Destroy(&second->gameObject());
    // The claim is let go when the object is really destroyed, which takes a frame, so `Instance`
    // is checked after one.
    loop.Frames(1);
    EXPECT_EQ(Keeper::Instance, first) << "a component that never held it does not clear it";

    world.Destroy(&first->gameObject());
    loop.Frames(1);
    EXPECT_EQ(Keeper::Instance, nullptr);
}

TEST_F(SceneSingletonTest, OverwriteHandsInstanceToTheLatest) {
    Taker* first = Make<Taker>(world, "First");
    Taker* second = Make<Taker>(world, "Second");
    EXPECT_EQ(Taker::Instance, second);

    // The first no longer holds the claim when it goes. Clearing without checking the holder would
    // wipe out the second's claim.
    world.Destroy(&first->gameObject());
    loop.Frames(1);
    EXPECT_EQ(Taker::Instance, second) << "the one overwritten does not clear its successor";

    world.Destroy(&second->gameObject());
    loop.Frames(1);
    EXPECT_EQ(Taker::Instance, nullptr);
}

TEST_F(SceneSingletonTest, ClaimsWhenItWakesNotWhenItIsMade) {
    GameObject* object = world.CreateObject("Asleep");
    // Switched off before the component is added; otherwise adding it would wake it and claim at
    // once.
    object->SetActive(false);
    Keeper* keeper = object->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance, nullptr) << "a component on an inactive object has not woken";

    // Waking happens inside this call, so the claim can be checked without running a frame.
    object->SetActive(true);
    EXPECT_EQ(Keeper::Instance, keeper);
    world.Destroy(object);
    loop.Frames(1);
}

TEST_F(SceneSingletonTest, SubclassHooksRunAroundTheClaim) {
    Noted* first = Make<Noted>(world, "First", notes);
    Make<Noted>(world, "Second", notes);
    world.Destroy(&first->gameObject());
    loop.Frames(1);
    // Three notes, not four: the second copy is still alive here and writes its own clean-up note
    // when the world is torn down.
    EXPECT_EQ(notes, (std::vector<std::string>{"awake:holder", "awake:other", "destroying:holder"}))
        << "the start-up runs for every copy, after the claim; the clean-up while it still holds it";
    // A claim that is let go is not passed on: the second copy is alive but was refused when it
    // woke, and it does not try again.
    EXPECT_EQ(Noted::Instance, nullptr);
}

TEST_F(SceneSingletonTest, NoInstanceOutlivesItsScene) {
    world.AddScene("A", [](World& w) { Make<Keeper>(w, "Keeper A"); });
    world.AddScene("B", [](World& w) { Make<Keeper>(w, "Keeper B"); });
    world.LoadScene("A");
    ASSERT_NE(Keeper::Instance, nullptr);
    EXPECT_EQ(Keeper::Instance->gameObject().name(), "Keeper A");

    // The first holder wins under this policy, so the old scene's keeper has to let go before the
    // new one wakes, or the new one would be refused.
    world.LoadScene("B");
    ASSERT_NE(Keeper::Instance, nullptr) << "the next scene's component claims it";
    EXPECT_EQ(Keeper::Instance->gameObject().name(), "Keeper B");
}

// Uses no fixture, because the world must end inside the test for the pointers to be checked
// afterwards.
TEST(SceneSingletonWorld, AWorldThatGoesTakesItsInstancesWithIt) {
    {
        World world;
        Make<Keeper>(world, "Keeper");
        Make<Taker>(world, "Taker");
        // Shows a claim was made, so the null checks after the block mean it was released.
        ASSERT_NE(Keeper::Instance, nullptr);
    }
    EXPECT_EQ(Keeper::Instance, nullptr);
    EXPECT_EQ(Taker::Instance, nullptr);
}

}  // namespace
