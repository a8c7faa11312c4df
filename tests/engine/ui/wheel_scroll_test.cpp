// The mouse wheel over a scroll list: the list under the pointer moves, within its ends; a popup
// over the list, or a point beside it, keeps it where it is.
#include "engine/ui/wheel_scroll.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "ui_fixture.h"

using namespace engine;
using ui_testing::Placement;

namespace {

class WheelScrollTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        canvas = MakeCanvas();
        // A list of 300 by 400 in the middle of the 540 by 960 screen, its content 1000 tall.
        auto* frame = ElementWith<Image>(canvas, "shop list",
                                         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 400}});
        scroll = frame->gameObject().AddComponent<ScrollRect>();
        RectTransform* viewport = Element(frame, "viewport", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        viewport->gameObject().AddComponent<RectMask>();
        content = Element(viewport, "content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}});
        scroll->viewport = viewport;
        scroll->content = content;
        // A row's buy button fills the list's width, so the wheel lands on it.
        auto* row = ElementWith<Image>(content, "row", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}});
        row->gameObject().AddComponent<Button>();
    }
    float position() const { return content->anchoredPosition().y; }

    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    const Vec2 overList{270, 480};
};

TEST_F(WheelScrollTest, NotchesMoveTheListUnderThePointerWithinItsEnds) {
    struct Case {
        float notches;
        float expected;
        const char* what;
    };
    const Case cases[] = {
        {1, 0, "up at the top shows nothing above the first row"},
        {-2, 2 * kWheelStep, "down the wheel is down the list"},
        {1, kWheelStep, "and back up"},
        {-100, 600, "the last row rests at the bottom"},
        {-1, 600, "and stays there"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(ScrollWheelAt(world, overList, {0, c.notches})) << c.what;
        EXPECT_FLOAT_EQ(position(), c.expected) << c.what;
    }
}

TEST_F(WheelScrollTest, APopupOverTheListOrAPointBesideItLeavesTheListAlone) {
    EXPECT_FALSE(ScrollWheelAt(world, {20, 480}, {0, -1})) << "beside the list";
    ElementWith<Image>(canvas, "popup", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    EXPECT_FALSE(ScrollWheelAt(world, overList, {0, -1})) << "under a popup";
    EXPECT_FLOAT_EQ(position(), 0);
}

TEST_F(WheelScrollTest, AHiddenListTakesNoWheel) {
    scroll->gameObject().SetActive(false);
    EXPECT_FALSE(ScrollWheelAt(world, overList, {0, -1}));
    scroll->gameObject().SetActive(true);
    scroll->SetEnabled(false);
    EXPECT_FALSE(ScrollWheelAt(world, overList, {0, -1}));
    EXPECT_FLOAT_EQ(position(), 0);
}

}  // namespace
