// Object tree: transforms through parents, lookups, templates.
#include <gtest/gtest.h>

#include "engine/loop/headless_loop.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Allows 1e-4 on each axis, because positions that went through a rotation carry rounding error
// and would fail an exact comparison.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ObjectsTest : public ::testing::Test {
  protected:
    // Declared before the loop, which is built from it, so the world also outlives the loop at
    // teardown.
    World world;
    HeadlessLoop loop{world};
};

TEST_F(ObjectsTest, WorldPlacementGoesThroughParents) {
    GameObject* parent = world.CreateObject("Parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalRotationZ(90);
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = world.CreateObject("Child", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then the offset: (1,0,0) doubles to (2,0,0), turns by 90
    // degrees to (0,2,0), and moves by the parent's (10,0,0) to (10,2,0).
    ExpectNear(child->transform().position(), {10, 2, 0});
    EXPECT_FLOAT_EQ(child->transform().rotationZ(), 90);
    ExpectNear(child->transform().lossyScale(), {2, 2, 1});

    // Setting a world position has to undo the parent's steps in reverse: (10,4,0) less (10,0,0)
    // is (0,4,0), turned back by 90 degrees is (4,0,0), halved is (2,0,0).
    child->transform().SetPosition({10, 4, 0});
    ExpectNear(child->transform().localPosition(), {2, 0, 0});
    ExpectNear(parent->transform().InverseTransformPoint({10, 4, 0}), {2, 0, 0});
}

TEST_F(ObjectsTest, ReparentingKeepsWorldPlacementUnlessAskedNotTo) {
    GameObject* a = world.CreateObject("A");
    a->transform().SetLocalPosition({5, 5, 0});
    GameObject* b = world.CreateObject("B");
    b->transform().SetLocalPosition({1, 2, 0});
    // With no second argument the object stays put in the world, so its local position is
    // rewritten as (1,2) - (5,5) = (-4,-3).
    b->transform().SetParent(&a->transform());
    ExpectNear(b->transform().position(), {1, 2, 0});
    ExpectNear(b->transform().localPosition(), {-4, -3, 0});
    // Passing false keeps the local numbers instead. With no parent left they are read as world
    // coordinates, so the object jumps to (-4,-3,0).
    b->transform().SetParent(nullptr, false);
    ExpectNear(b->transform().position(), {-4, -3, 0});
}

TEST_F(ObjectsTest, ReparentingUnderADescendantIsIgnored) {
    GameObject* a = world.CreateObject("A");
    GameObject* b = world.CreateObject("B", &a->transform());
    // B is already under A, so accepting this would close a cycle and a walk up the parents would
    // never end. Both links must come out unchanged.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
}

TEST_F(ObjectsTest, FindSeesActiveObjectsByNameAndTag) {
    GameObject* spot = world.CreateObject("Spot");
    spot->SetTag("ParkingSpot");
    GameObject* hidden = world.CreateObject("Hidden");
    hidden->SetTag("ParkingSpot");
    // Shares its tag with the active object, so the tag lookups below have something to leave out:
    // the count is 1, not 2.
    hidden->SetActive(false);
    GameObject* child = world.CreateObject("Wheel", &spot->transform());
    EXPECT_EQ(world.Find("Spot"), spot);
    EXPECT_EQ(world.Find("Hidden"), nullptr);
    EXPECT_EQ(world.Find("Wheel"), child);
    EXPECT_EQ(world.FindWithTag("ParkingSpot"), spot);
    EXPECT_EQ(world.FindGameObjectsWithTag("ParkingSpot").size(), 1u);
    EXPECT_EQ(spot->transform().Find("Wheel"), &child->transform());
    world.CreateObject("Rim", &child->transform());
    // A slash goes down one level per name, so this reaches a grandchild. A path whose last name
    // is missing gives null, not the part that did match.
    EXPECT_NE(spot->transform().Find("Wheel/Rim"), nullptr);
    EXPECT_EQ(spot->transform().Find("Wheel/Tyre"), nullptr);
}

TEST_F(ObjectsTest, CopiesFromATemplateAreNamedCloneAndPlaced) {
    struct Marker : Component {
        int awakeCount = 0;
        bool sawChild = false;
        // Runs during instantiation and records whether the child was already there, which shows
        // how waking is ordered against building.
        void Awake() override {
            ++awakeCount;
            sawChild = transform().Find("Label") != nullptr;
        }
    };
    auto recipe = MakeTemplate("Text", [](GameObject& root) {
        // Added before the label exists on purpose: if the component woke as soon as it was added,
        // `sawChild` would be false.
        root.AddComponent<Marker>();
        root.world().CreateObject("Label", &root.transform());
    });
    GameObject* copy = world.Instantiate(*recipe, {100, 0, 0});
    EXPECT_EQ(copy->name(), "Text(Clone)");
    EXPECT_EQ(copy->transform().position(), (Vec3{100, 0, 0}));
    auto* marker = copy->GetComponent<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->awakeCount, 1);
    EXPECT_TRUE(marker->sawChild) << "the copy wakes once its whole tree is built";
}

TEST_F(ObjectsTest, FindObjectOfTypeSkipsInactiveAndDoomed) {
    struct Thing : Component {};
    GameObject* a = world.CreateObject("A");
    a->AddComponent<Thing>();
    GameObject* b = world.CreateObject("B");
    auto* bThing = b->AddComponent<Thing>();
    // No frame runs after this call, so the lookup below has to pass over an object that is due to
    // go. It was made first, so a plain search in creation order would have returned it.
    world.Destroy(a);
    EXPECT_EQ(world.FindObjectOfType<Thing>(), bThing);
    b->SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Thing>(), nullptr);
    EXPECT_TRUE(world.FindObjectsOfType<Thing>().empty());
}

TEST_F(ObjectsTest, RefToAComponentEmptiesWhenOnlyTheComponentGoes) {
    struct Thing : Component {};
    GameObject* a = world.CreateObject("A");
    Ref<Thing> thing(a->AddComponent<Thing>());
    Ref<GameObject> object(a);
    // Aims at the component alone, so its object and the reference to that object must survive.
    world.Destroy(thing.get());
    // Destruction takes effect as a frame runs; the references are checked after it.
    loop.Frames(1);
    EXPECT_FALSE(thing);
    EXPECT_TRUE(object);
    EXPECT_EQ(a->GetComponent<Thing>(), nullptr);
}

}  // namespace
