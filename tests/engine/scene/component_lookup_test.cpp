// Component lookup by class: base classes and interfaces match too, components come in the order
// they were added, and those about to be destroyed are skipped. Every answer must be the one a
// plain dynamic_cast over the components gives.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/component_cast.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

struct Shape : Component {};
struct Round : Shape {};
struct Wheel : Round {};
struct Clickable {
    virtual ~Clickable() = default;
    int presses = 0;
};
struct Knob : Round, Clickable {};
struct Plain : Component {};

// What the lookup must answer, the slow way.
template <class T>
std::vector<T*> Reference(const GameObject& object) {
    std::vector<T*> found;
    for (auto& c : object.components())
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyRequested()) found.push_back(typed);
    return found;
}

template <class T>
void ExpectLikeDynamicCast(const GameObject& object) {
    std::vector<T*> expected = Reference<T>(object);
    EXPECT_EQ(object.GetComponents<T>(), expected) << typeid(T).name() << " on " << object.name();
    EXPECT_EQ(object.GetComponent<T>(), expected.empty() ? nullptr : expected.front())
        << typeid(T).name() << " on " << object.name();
}

template <class... Asked>
void ExpectAllLikeDynamicCast(const World& world) {
    for (auto& object : world.objects()) (ExpectLikeDynamicCast<Asked>(*object), ...);
}

class ComponentLookupTest : public ::testing::Test {
  protected:
    World world;
};

TEST_F(ComponentLookupTest, EveryClassAndBaseIsFoundAsDynamicCastWouldFindIt) {
    GameObject* car = world.CreateObject("Car");
    car->AddComponent<Plain>();
    car->AddComponent<Wheel>();
    car->AddComponent<Knob>();
    car->AddComponent<Round>();
    GameObject* spot = world.CreateObject("Spot");
    spot->AddComponent<Knob>();
    GameObject* empty = world.CreateObject("Empty");
    // Asked once while the answers are being learnt, and again once they are known.
    for (int pass = 0; pass < 2; ++pass)
        ExpectAllLikeDynamicCast<Component, Shape, Round, Wheel, Knob, Clickable, Plain>(world);

    EXPECT_EQ(car->GetComponent<Shape>(), car->components()[1].get()) << "the first match, in order added";
    EXPECT_EQ(car->GetComponents<Round>().size(), 3u);
    EXPECT_EQ(empty->GetComponent<Component>(), nullptr);
    Clickable* clickable = spot->GetComponent<Clickable>();
    ASSERT_NE(clickable, nullptr);
    clickable->presses = 3;  // the interface part of the Knob, not some other address
    EXPECT_EQ(spot->GetComponent<Knob>()->presses, 3);
}

TEST_F(ComponentLookupTest, ComponentsAboutToBeDestroyedAreSkipped) {
    GameObject* car = world.CreateObject("Car");
    auto* first = car->AddComponent<Wheel>();
    auto* second = car->AddComponent<Round>();
    world.Destroy(first);
    EXPECT_EQ(car->GetComponent<Round>(), second);
    EXPECT_EQ(car->GetComponent<Wheel>(), nullptr);
    EXPECT_EQ(car->GetComponents<Shape>(), (std::vector<Shape*>{second}));
    ExpectAllLikeDynamicCast<Component, Shape, Round, Wheel>(world);
}

TEST_F(ComponentLookupTest, AClassFirstSeenAfterTheQuestionWasAskedIsFound) {
    GameObject* first = world.CreateObject("First");
    first->AddComponent<Plain>();
    EXPECT_EQ(first->GetComponent<Wheel>(), nullptr);
    GameObject* later = world.CreateObject("Later");
    auto* wheel = later->AddComponent<Wheel>();
    EXPECT_EQ(later->GetComponent<Wheel>(), wheel);
    EXPECT_EQ(world.FindObjectOfType<Shape>(), wheel);
}

TEST_F(ComponentLookupTest, ComponentsWaitingInABatchAreFoundForWiring) {
    World::ConstructionBatch batch(world);
    GameObject* car = world.CreateObject("Car");
    auto* knob = car->AddComponent<Knob>();
    EXPECT_EQ(car->GetComponent<Shape>(), knob);
}

TEST(ComponentAsTest, AComponentNotYetAttachedStillAnswers) {
    Wheel wheel;
    Plain plain;
    EXPECT_EQ(ComponentAs<Round>(&wheel), &wheel);
    EXPECT_EQ(ComponentAs<Round>(&plain), nullptr);
    EXPECT_EQ(ComponentAs<Round>(nullptr), nullptr);
}

}  // namespace
