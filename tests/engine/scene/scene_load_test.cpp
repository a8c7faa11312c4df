// Loading a scene replaces its objects at the end of the frame; kept objects stay.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/loop/headless_loop.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"
#include "support/recorder.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

class SceneLoadTest : public ::testing::Test {
  protected:
    // Registration order fixes the build indices: "Splash" is 0 and "Main" is 1, which the tests
    // use when they load by number or check the event. The builders run at load time, so they hold
    // `this` and read the journal then.
    SceneLoadTest() {
        world.AddScene("Splash", [this](World& w) {
            w.CreateObject("SplashThing")->AddComponent<Recorder>(journal, "s");
        });
        world.AddScene("Main", [this](World& w) {
            GameObject* root = w.CreateObject("Controller");
            root->AddComponent<Recorder>(journal, "m")->recordUpdates = false;
            w.CreateObject("Spot", &root->transform());
        });
        subscription = world.sceneLoaded().Subscribe(
            [this](const Scene& s) { loaded.push_back(s.name() + "#" + std::to_string(s.buildIndex())); });
    }
    // Declared before the world and so destroyed after it: recorders still alive at teardown can
    // write to it.
    Journal journal;
    World world;
    HeadlessLoop loop{world};
    std::vector<std::string> loaded;
    // Last member, so it goes first, before the `loaded` list its callback writes to.
    Connection subscription;
};

TEST_F(SceneLoadTest, LoadDuringAFrameHappensAtItsEnd) {
    // Outside a frame a load takes effect at once, so the next line already sees the new scene.
    world.LoadScene("Splash");
    EXPECT_EQ(world.activeScene().name(), "Splash");
    Ref<GameObject> splashThing(world.Find("SplashThing"));
    GameObject* kept = world.CreateObject("Manager");
    world.DontDestroyOnLoad(kept);
    kept->AddComponent<Recorder>(journal, "k")->recordUpdates = false;
    auto* s = splashThing->GetComponent<Recorder>();
    s->recordUpdates = false;
    // Asks for the load from inside an update, where the objects of the current scene are still
    // being stepped. The swap therefore waits until the frame is over.
    s->onUpdate = [&](Recorder&) { world.LoadScene("Main"); };

    loop.Frames(1);
    EXPECT_FALSE(splashThing) << "the old scene's objects are gone";
    EXPECT_EQ(world.Find("Manager"), kept) << "kept objects stay";
    EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
    ASSERT_NE(world.Find("Controller"), nullptr);
    EXPECT_EQ(world.Find("Controller")->scene().name(), "Main");
    EXPECT_EQ(world.activeScene().buildIndex(), 1);
    // One event per load, in order, each naming the scene and its index.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Splash#0", "Main#1"}));

    // Drops what the load itself recorded. The kept recorder started in the previous frame and
    // updates are not recorded, so one start entry is all that may follow.
    journal.clear();
    loop.Frames(1);
    EXPECT_EQ(journal, (Journal{"m.Start"})) << "the new scene's components start on the next frame";
}

TEST_F(SceneLoadTest, ReloadingTheSameSceneMakesFreshObjects) {
    world.LoadScene("Main");
    // A `Ref` rather than a raw pointer, since it can report that the old object is gone even
    // though the new one has the same name.
    Ref<GameObject> first(world.Find("Controller"));
    world.LoadScene(1);
    EXPECT_FALSE(first);
    EXPECT_NE(world.Find("Controller"), nullptr);
    EXPECT_NE(world.Find("Spot"), nullptr);
}

// A piece that, when switched off, adds what it needs to its object (as a layout group adds its
// rectangle): a scene going away must not trip over the new component.
struct AddsOnDisable : Component {
    // Must be set before the object is switched off, because `OnDisable` dereferences it.
    Journal* journal = nullptr;
    void OnDisable() override {
        // Makes the object's set of components grow eight times in the middle of its own
        // switch-off.
        for (int i = 0; i < 8; ++i) gameObject().AddComponent<Recorder>(*journal, "late");
    }
};

TEST_F(SceneLoadTest, ASceneWhosePiecesAddComponentsWhileGoingIsReplacedCleanly) {
    world.AddScene("Adds", [this](World& w) {
        GameObject* object = w.CreateObject("Adder");
        object->AddComponent<Recorder>(journal, "first")->recordUpdates = false;
        object->AddComponent<AddsOnDisable>()->journal = &journal;
    });
    world.LoadScene("Adds");
    // Clears the entries from loading, so the destroy entry searched for below must come from the
    // scene going away.
    journal.clear();
    world.LoadScene("Main");
    EXPECT_EQ(world.Find("Adder"), nullptr);
    EXPECT_NE(world.Find("Controller"), nullptr);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "first.OnDestroy"), journal.end());
}

TEST_F(SceneLoadTest, UnknownSceneIsRefusedAndNothingChanges) {
    testing_support::LogCapture log;
    world.LoadScene("Main");
    EXPECT_FALSE(world.LoadScene("Nowhere"));
    // Indices 0 and 1 are the registered ones, so 7 names no scene.
    EXPECT_FALSE(world.LoadScene(7));
    // Gives a wrongly queued load the chance to happen before the active scene is checked.
    loop.Frames(1);
    EXPECT_EQ(world.activeScene().name(), "Main");
    // One error for the unknown name and one for the index out of range.
    EXPECT_EQ(log.CountAt(LogLevel::Error), 2);
    EXPECT_EQ(world.SceneIndexOf("Main"), 1);
    EXPECT_EQ(world.SceneNameAt(0), "Splash");
}

}  // namespace
