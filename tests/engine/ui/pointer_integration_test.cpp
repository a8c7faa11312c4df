// The UI under the real pointer: presses reach buttons before the world, a click needs the release
// over the same button, and a scroll list scrolls under a dragging finger.
#include <gtest/gtest.h>

#include "engine/input/pointer_driver.h"
#include "engine/loop/headless_loop.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// A car on the play field that counts the presses it gets.
class PressCounter : public Component {
  public:
    int presses = 0;
    void OnPointerDown(const PointerEvent&) override { ++presses; }
};

// Puts a car in the world behind a canvas button and sends presses through the driver and the
// frame loop, so the whole route from pointer to button or car is tested. clicks counts for the
// button and counter->presses for the car, which tells which of the two a press reached. Each
// pointer change is followed by a frame before the next one is made.
class PointerIntegrationTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        GameObject* cameraObject = world.CreateObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        // Camera and car share x 0 and y 0, so the car appears in the middle of the screen, behind
        // the button.
        cameraObject->transform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<Camera>();

        car = world.CreateObject("car");
        car->AddComponent<BoxCollider2D>(Vec2{2, 2});
        counter = car->AddComponent<PressCounter>();

        canvas = MakeCanvas();
        auto* image =
            ElementWith<Image>(canvas, "buy", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
        button = image->gameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        loop.Frames(1);
    }

    // Both are built on the base fixture's world, and the driver also takes the loop, so the loop
    // has to be declared first.
    HeadlessLoop loop{world};
    PointerDriver pointer{world, loop};
    GameObject* car = nullptr;
    PressCounter* counter = nullptr;
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    const Vec2 centre{270, 480};  // over the button and, below it, the car
};

TEST_F(PointerIntegrationTest, ButtonTakesThePressBeforeTheWorldBelow) {
    pointer.PressAt(centre);
    loop.Frames(1);
    pointer.ReleaseAt(centre);
    loop.Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(counter->presses, 0);
}

TEST_F(PointerIntegrationTest, ReleaseAwayFromTheButtonDoesNotClick) {
    pointer.PressAt(centre);
    loop.Frames(1);
    // The button's top edge is at y 530, so this point is well off it.
    pointer.MoveTo({270, 800});
    loop.Frames(1);
    pointer.ReleaseAt({270, 800});
    loop.Frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerIntegrationTest, FadedOutPanelLetsThePressThroughToTheCar) {
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    pointer.PressAt(centre);
    loop.Frames(1);
    pointer.ReleaseAt(centre);
    loop.Frames(1);
    EXPECT_EQ(counter->presses, 1);
    EXPECT_EQ(clicks, 0);
}

// Unlike a faded-out group, a button that is switched off keeps its place in the hit test: it
// makes no click of the press, and the car does not get it either.
TEST_F(PointerIntegrationTest, SwitchedOffButtonStillShieldsTheCar) {
    button->SetInteractable(false);
    pointer.PressAt(centre);
    loop.Frames(1);
    pointer.ReleaseAt(centre);
    loop.Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(counter->presses, 0);
}

TEST_F(PointerIntegrationTest, DragOnARowScrollsTheListAndClicksNothing) {
    button->gameObject().SetActive(false);
    auto* list = ElementWith<ScrollRect>(canvas, "shop list",
                                         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 400}});
    list->gameObject().AddComponent<RectMask>();
    RectTransform* content = Element(list, "content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}});
    list->content = content;
    auto* rowImage =
        ElementWith<Image>(content, "row", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {280, 100}});
    auto* row = rowImage->gameObject().AddComponent<Button>();
    int rowClicks = 0;
    row->onClick.AddListener([&] { ++rowClicks; });

    // The list's top is at y 680 and the row starts 10 lower, so it spans y 570 to 670 and this is
    // its middle.
    Vec2 from{270, 620};
    pointer.PressAt(from);
    loop.Frames(1);
    for (int step = 1; step <= 10; ++step) {
        // Positions are counted from the start, not from the last step, so the finger ends 150
        // higher up.
        pointer.MoveTo(from + Vec2{0, 15.0f * step});
        loop.Frames(1);
    }
    pointer.ReleaseAt(from + Vec2{0, 150});
    loop.Frames(1);
    EXPECT_EQ(rowClicks, 0);
    EXPECT_EQ(counter->presses, 0);
    // The first 15 pixels only told a scroll from a tap; the list followed the other 135.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 135);

    // A row further down has come up into view at y 505 to 605: a tap there clicks it.
    auto* lowerImage =
        ElementWith<Image>(content, "row 2", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -210}, {280, 100}});
    auto* lowerRow = lowerImage->gameObject().AddComponent<Button>();
    int lowerClicks = 0;
    lowerRow->onClick.AddListener([&] { ++lowerClicks; });
    // The content's top is now at 680 + 135 = 815, which puts the top of row 2 at 815 - 210 = 605.
    // Before the scroll this point would have been in the gap between the two rows, so the click
    // also shows that hits follow the moved content.
    pointer.PressAt({270, 550});
    loop.Frames(1);
    pointer.ReleaseAt({270, 550});
    loop.Frames(1);
    EXPECT_EQ(lowerClicks, 1);
    EXPECT_EQ(rowClicks, 0);
}

}  // namespace
