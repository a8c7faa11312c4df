// Pools hand out copies by template name and take them back by the copy's clean name.
#include <gtest/gtest.h>

#include "engine/loop/headless_loop.h"
#include "engine/scene/world.h"
#include "game/infra/object_pool_manager.h"
#include "game/infra/pool_preloader.h"
#include "support/log_capture.h"

using namespace engine;
using game::ObjectPoolManager;

namespace {

// Checks the pool manager's cycle: SpawnObject hands out an active copy without a parent, and
// RemoveObject puts it to sleep under its pool's node at the back of the queue. A template and its
// copies are tied by name alone, "Text(Clone)" leading back to "Text" and so to "Text_Pool". The
// tests share one world, template and manager through this fixture, and run the loop where delays
// or gradual preloading need time to pass. The world is declared first because the manager places
// its object in it.
class ObjectPoolTest : public ::testing::Test {
  protected:
    World world;
    HeadlessLoop loop{world};
    TemplateRef text = MakeTemplate("Text", [](GameObject&) {});
    ObjectPoolManager* manager = ObjectPoolManager::Instance();

    // The result of FindPool is dereferenced unchecked, so the pool must already exist, made by a
    // spawn, a preload or CreateNewObjectPool.
    game::ObjectPool& pool() { return *manager->FindPool("Text_Pool"); }
    // Gives back `count` fresh copies so the pool holds that many idle ones.
    void Stock(int count) {
        std::vector<GameObject*> copies;
        // Every copy is spawned before one is given back. Taking turns would stall at two idle
        // copies, because from then on each spawn would reuse a waiting one.
        for (int i = 0; i < count; ++i) copies.push_back(manager->SpawnObject(text));
        for (GameObject* copy : copies) manager->RemoveObject(copy);
    }
};

TEST_F(ObjectPoolTest, InstanceIsMadeOnItsOwnObjectWhenMissing) {
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().name(), "ObjectPoolManager");
    EXPECT_EQ(ObjectPoolManager::Instance(), manager);
}

TEST_F(ObjectPoolTest, ASceneManagerTakesOverFromTheAutomaticOne) {
    // The fixture has already made an automatic manager, so this one has to displace it.
    auto* placed = world.CreateObject("Pools")->AddComponent<ObjectPoolManager>();
    EXPECT_EQ(ObjectPoolManager::Instance(), placed);
}

TEST_F(ObjectPoolTest, NamesFollowTheCloneRule) {
    EXPECT_EQ(ObjectPoolManager::GetObjectPoolName("Text"), "Text_Pool");
    EXPECT_EQ(ObjectPoolManager::GetCleanObjectName("Text(Clone)"), "Text");
    // Repeated suffixes are all stripped, so a copy of a copy still finds the first template's
    // pool.
    EXPECT_EQ(ObjectPoolManager::GetCleanObjectName("Text(Clone)(Clone)"), "Text");
    EXPECT_EQ(ObjectPoolManager::GetCleanObjectName("Text"), "Text");
}

struct SpawnCase {
    int idle;           // copies waiting before the spawn
    bool expectPooled;  // spawn hands out a waiting copy
    int idleAfter;
};

class ObjectPoolSpawnTest : public ObjectPoolTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(ObjectPoolSpawnTest, OneIdleCopyAlwaysStaysBack) {
    const SpawnCase& c = GetParam();
    // Created by hand because Stock(0) spawns nothing, and pool() would then have no pool to find.
    manager->CreateNewObjectPool(text);
    Stock(c.idle);
    ASSERT_EQ(pool().IdleCount(), c.idle);
    GameObject* spawned = manager->SpawnObject(text);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->name(), "Text(Clone)");
    EXPECT_TRUE(spawned->activeSelf());
    EXPECT_EQ(spawned->transform().parent(), nullptr);
    if (!c.expectPooled) {
        // A newly made copy starts at (100, 0, 0). A reused one is not held to that position.
        EXPECT_EQ(spawned->transform().position(), (Vec3{100, 0, 0}));
    }
    EXPECT_EQ(pool().IdleCount(), c.idleAfter);
}

// A waiting copy leaves only when more than one is idle: 2 drops to 1, while 1 stays at 1 and a
// new copy is made.
INSTANTIATE_TEST_SUITE_P(Counts, ObjectPoolSpawnTest,
                         ::testing::Values(SpawnCase{0, false, 0}, SpawnCase{1, false, 1},
                                           SpawnCase{2, true, 1}, SpawnCase{3, true, 2}));

TEST_F(ObjectPoolTest, ThreeIdleCopiesGiveTwoPooledThenANewOne) {
    std::vector<GameObject*> first;
    for (int i = 0; i < 3; ++i) first.push_back(manager->SpawnObject(text));
    // The order of giving back is the order of the queue, so first[0] will be the next to leave.
    for (GameObject* copy : first) manager->RemoveObject(copy);
    GameObject* a = manager->SpawnObject(text);
    GameObject* b = manager->SpawnObject(text);
    GameObject* c = manager->SpawnObject(text);
    EXPECT_EQ(a, first[0]) << "oldest first";
    EXPECT_EQ(b, first[1]);
    // After two spawns only first[2] is idle. It stays back and a new copy is made.
    EXPECT_NE(c, first[2]);
    EXPECT_EQ(pool().IdleCount(), 1);
}

TEST_F(ObjectPoolTest, GivingBackParksTheObjectAsleepUnderThePoolNode) {
    GameObject* copy = manager->SpawnObject(text);
    copy->transform().SetPosition({3, 4, 0});
    EXPECT_TRUE(manager->RemoveObject(copy));
    EXPECT_FALSE(copy->activeSelf());
    ASSERT_NE(copy->transform().parent(), nullptr);
    EXPECT_EQ(copy->transform().parent()->gameObject().name(), "Text_Pool");
    EXPECT_EQ(copy->transform().position(), (Vec3{3, 4, 0})) << "keeps its world position";
}

TEST_F(ObjectPoolTest, TheTemplateObjectItselfFindsThePoolToo) {
    manager->CreateNewObjectPool(text);
    // The name has no "(Clone)" to strip, so it gives "Text_Pool" directly, even though the object
    // did not come from SpawnObject.
    GameObject* original = world.CreateObject("Text");
    EXPECT_TRUE(manager->RemoveObject(original));
    EXPECT_EQ(pool().IdleCount(), 1);
}

TEST_F(ObjectPoolTest, GivingBackWithoutAPoolLogsAndLeavesTheObject) {
    testing_support::LogCapture log;
    GameObject* stray = world.CreateObject("Stray(Clone)");
    EXPECT_FALSE(manager->RemoveObject(stray));
    EXPECT_TRUE(
        log.Contains("<color=red>Object Pool Error</color>: Failed to remove object, no object pool "
                     "exists for object <color=red>Stray</color>"));
    EXPECT_TRUE(stray->activeSelf());
    EXPECT_EQ(stray->transform().parent(), nullptr);
}

TEST_F(ObjectPoolTest, GivingBackTwiceQueuesTwice) {
    GameObject* copy = manager->SpawnObject(text);
    GameObject* other = manager->SpawnObject(text);
    manager->RemoveObject(copy);
    manager->RemoveObject(copy);
    manager->RemoveObject(other);  // a third entry so that two can leave
    // The queue is now copy, copy, other. This spawn sees three entries and the next sees two, so
    // both take the front one and get the same object.
    EXPECT_EQ(manager->SpawnObject(text), copy);
    EXPECT_EQ(manager->SpawnObject(text), copy);
}

TEST_F(ObjectPoolTest, DelayedGiveBackWaitsAndSkipsDestroyedObjects) {
    GameObject* kept = manager->SpawnObject(text);
    GameObject* doomed = manager->SpawnObject(text);
    manager->RemoveObject(kept, 2.0f);
    manager->RemoveObject(doomed, 2.0f);
    // Destroyed while its give-back is still pending. The final idle count of 1 shows that only
    // the other copy reached the pool.
    world.Destroy(doomed);
    loop.Seconds(1.9);
    EXPECT_TRUE(kept->activeSelf());
    loop.Seconds(0.2);
    EXPECT_FALSE(kept->activeSelf());
    EXPECT_EQ(pool().IdleCount(), 1);
}

TEST_F(ObjectPoolTest, PreloadFillsOverTimeAndOnlyOnce) {
    manager->PreloadObject(text, 4, 1.0f);
    EXPECT_EQ(pool().IdleCount(), 1) << "the first copy is made at once";
    loop.Seconds(0.5);
    EXPECT_EQ(pool().IdleCount(), 3);
    loop.Seconds(1);
    EXPECT_EQ(pool().IdleCount(), 4);
    // The pool exists by now, so a second preload adds nothing; the ten frames give it the chance
    // to.
    manager->PreloadObject(text, 4, 0);
    loop.Frames(10);
    EXPECT_EQ(pool().IdleCount(), 4);
}

TEST_F(ObjectPoolTest, PreloadOfAPoolMadeBySpawningMakesNothing) {
    // Spawning creates the pool but leaves it with no idle copies. The preload goes by the pool's
    // existence and not by its count, so it still makes nothing.
    manager->SpawnObject(text);
    manager->PreloadObject(text, 5, 0);
    loop.Frames(10);
    EXPECT_EQ(pool().IdleCount(), 0);
}

TEST_F(ObjectPoolTest, PreloaderFillsOneCopyPerFrameOnItsFirstFrame) {
    TemplateRef other = MakeTemplate("Particles", [](GameObject&) {});
    auto* preloader = world.CreateObject("Preloader")->AddComponent<game::PoolPreloader>();
    preloader->objectsToPreload = {text, other};
    // The two lists are matched by index: three copies of text and none of other. A count of 0
    // still creates the pool, just an empty one.
    preloader->objectPreloadCounts = {3, 0};
    loop.Frames(1);
    EXPECT_EQ(pool().IdleCount(), 1);
    loop.Frames(2);
    EXPECT_EQ(pool().IdleCount(), 3);
    ASSERT_NE(manager->FindPool("Particles_Pool"), nullptr);
    EXPECT_EQ(manager->FindPool("Particles_Pool")->IdleCount(), 0);
}

TEST_F(ObjectPoolTest, CopiesDestroyedWhileWaitingAreNeverHandedOut) {
    Stock(3);
    std::vector<GameObject*> idle;
    // The idle copies are gathered from the world by name, as the pool's queue isn't read here.
    // Nothing else in this test is called "Text(Clone)".
    for (auto& o : world.objects())
        if (o->name() == "Text(Clone)") idle.push_back(o.get());
    world.Destroy(idle[0]);
    // One frame lets the destruction take effect before the next spawn looks at the queue.
    loop.Frames(1);
    GameObject* spawned = manager->SpawnObject(text);
    EXPECT_TRUE(spawned->activeSelf());
    EXPECT_NE(spawned, idle[0]);
}

}  // namespace
