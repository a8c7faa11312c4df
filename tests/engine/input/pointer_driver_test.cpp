// The automation helpers played against a car-like drop target: the frame order (triggers, then
// pointer) must let a drag end on what the dragged object overlaps at the release.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../physics/trigger_log.h"
#include "engine/input/pointer_event.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collider2d.h"
#include "pointer_scene.h"

using engine::GameObject;
using engine::PointerEvent;
using engine::Vec3;
using testing_support::Journal;

namespace {

// Follows the pointer while dragged, remembers the trigger it stays in, and notes what it was
// dropped on, as the play field's cars do.
class DropProbe : public engine::Component {
  public:
    void OnPointerDrag(const PointerEvent& e) override {
        dragging = true;
        transform().SetPosition(e.worldPosition + Vec3{0, 0, -0.1f});
    }
    void OnPointerUp(const PointerEvent&) override {
        if (!dragging) return;
        dragging = false;
        droppedOn = current ? current->name() : "nothing";
    }
    void OnTriggerStay2D(engine::Collider2D& other) override {
        if (dragging) current = &other.gameObject();
    }
    void OnTriggerExit2D(engine::Collider2D&) override { current = nullptr; }

    bool dragging = false;
    engine::Ref<GameObject> current;
    std::string droppedOn;
};

class PointerDriverTest : public testing_support::PointerScene {
  protected:
    PointerDriverTest() {
        // Three spots edge to edge, a sell button below them, and a car on the first spot.
        for (int i = 0; i < 3; ++i)
            Spot("Spot" + std::to_string(i), {static_cast<float>(i), 0}, "ParkingSpot");
        Spot("SellButton", {1, -2}, "SellButton");
        car = Target("Car", {0, 0, -0.1f}, {0.6f, 0.6f});
        probe = car->AddComponent<DropProbe>();
        car->AddComponent<testing_support::TriggerLog>(journal, "Car");
    }
    GameObject* Spot(const std::string& name, Vec3 at, const std::string& tag) {
        GameObject* spot = Target(name, at);
        spot->SetTag(tag);
        spot->GetComponent<engine::BoxCollider2D>()->isTrigger = true;
        return spot;
    }

    GameObject* car = nullptr;
    DropProbe* probe = nullptr;
};

TEST_F(PointerDriverTest, ADragEndsOnTheTriggerUnderTheReleasePoint) {
    struct Case {
        const char* onto;
        const char* expected;
    };
    for (const Case& c : {Case{"Spot2", "Spot2"}, Case{"SellButton", "SellButton"}, Case{"Spot0", "Spot0"}}) {
        SCOPED_TRACE(c.onto);
        EXPECT_TRUE(driver.Drag(*car, *world.Find(c.onto), 12));
        EXPECT_EQ(probe->droppedOn, c.expected);
    }
    EXPECT_TRUE(driver.Drag(*car, Vec3{-3, 3}, 5));
    EXPECT_EQ(probe->droppedOn, "nothing");
}

TEST_F(PointerDriverTest, TriggersFireAlongTheWay) {
    driver.Drag(*car, *world.Find("Spot2"), 20);
    auto count = [&](const std::string& entry) { return std::count(journal.begin(), journal.end(), entry); };
    EXPECT_EQ(count("Car.Exit:Spot0"), 1);
    EXPECT_EQ(count("Car.Enter:Spot1"), 1);
    EXPECT_EQ(count("Car.Exit:Spot1"), 1);
    EXPECT_EQ(count("Car.Enter:Spot2"), 1);
    EXPECT_EQ(count("Car.Exit:Spot2"), 0);
    EXPECT_EQ(count("Car.Down"), 1);
    EXPECT_EQ(count("Car.Drag"), 20) << "dragged on every frame after the press";
    EXPECT_EQ(count("Car.Up"), 1);
}

TEST_F(PointerDriverTest, ATapIsAPressAndAReleaseWithoutADrag) {
    EXPECT_TRUE(driver.Tap(*car));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Car.Drag"), 0);
    EXPECT_EQ(probe->droppedOn, "");
    EXPECT_FALSE(driver.Tap(*world.Find("Spot0"))) << "the car lies above the spot";
}

}  // namespace
