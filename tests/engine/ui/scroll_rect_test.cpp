// Scroll lists: dragging moves the content within its ends, and the normalized position reads and
// sets where the list stands.
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// Drives a ScrollRect by pointer events, by direct calls and by a layout pass, and checks where
// its content comes to rest. SetUp builds a 400-high view over 1000 units of content, which leaves
// 600 units to scroll. The content hangs from the view's top edge, so its anchored y is the
// distance scrolled: 0 at the top, 600 at the end. The normalized position runs the other way,
// from 1 at the top to 0 at the end, and the listener collects it in a list that the tests read.
class ScrollRectTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        canvas = MakeCanvas();
        scroll = ElementWith<ScrollRect>(canvas, "shop list",
                                         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 400}});
        RectTransform* viewport = Element(scroll, "viewport", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        viewport->gameObject().AddComponent<RectMask>();
        content = Element(viewport, "content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}});
        scroll->viewport = viewport;
        scroll->content = content;
        scroll->onValueChanged.AddListener([this](Vec2 p) { reported.push_back(p.y); });
    }
    // Plays a whole gesture in screen pixels, positive dy dragging upwards. The opening 10 pixels
    // only start the drag and do not move the content, so it travels by dy alone.
    void DragBy(float dy) {
        scroll->OnPointerDown(At({270, 480}));
        scroll->OnPointerDrag(At({270, 480 + 10}, {0, 10}));  // the first pixels decide it is a drag
        scroll->OnPointerDrag(At({270, 490 + dy}, {0, dy}));
        scroll->OnPointerUp(At({270, 490 + dy}));
    }

    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> reported;
};

TEST_F(ScrollRectTest, StartsAtTheTopAndDragsWithinTheEnds) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    DragBy(-50);  // pulling down at the top shows nothing above the first row
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    DragBy(250);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 250);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 250.0f / 600, 1e-5);
    // 250 + 1000 would be 1250; the end at 600 holds it.
    DragBy(1000);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600) << "the last row rests at the bottom";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(reported.back(), 0);
}

TEST_F(ScrollRectTest, OnlyTheScrollingAxisMoves) {
    scroll->OnPointerDown(At({270, 480}));
    scroll->OnPointerDrag(At({290, 480}, {20, 0}));
    // The drag began sideways, yet its vertical part still counts, while the 100 pixels across are
    // dropped.
    scroll->OnPointerDrag(At({390, 580}, {100, 100}));
    EXPECT_EQ(content->anchoredPosition(), (Vec2{0, 100}));
}

TEST_F(ScrollRectTest, ScaledCanvasTurnsPixelsIntoCanvasUnits) {
    SetScreen(1080, 1920);
    DragBy(200);  // 200 pixels are 100 canvas units
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100);
}

TEST_F(ScrollRectTest, NormalizedPositionSetsWhereTheListStands) {
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    // The distance scrolled is (1 - position) * 600, so 0.5 gives 300. The 7 below is first held
    // to 1, which is the top.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
    scroll->SetVerticalNormalizedPosition(7);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ScrollRectTest, ShortListRestsAtTheTop) {
    // 200 units of content in a 400-high view leave nothing to scroll, so both directions must end
    // at 0.
    content->SetSizeDelta({0, 200});
    scroll->ScrollBy({0, 50});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    scroll->ScrollBy({0, -50});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ScrollRectTest, ScrollingARowIntoViewShowsItWholeMovingAsLittleAsNeeded) {
    // Rows of 100 from the content's top: the view shows 400 of its 1000.
    auto row = [&](int index, float height = 100) {
        return Element(content, "row", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -100.0f * index}, {0, height}});
    };
    // Row 5 spans 500 to 600 below the content's top, so its lower edge meets the view's at 600 -
    // 400 = 200. Row 1 starts at 100 and row 9 ends at 1000, which give 100 and 1000 - 400 = 600
    // in the same way.
    RectTransform* sixth = row(5);
    scroll->ScrollIntoView(*sixth);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200) << "below the view: it comes up to the bottom";
    scroll->ScrollIntoView(*sixth);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200) << "a row in view stays where it is";
    scroll->ScrollIntoView(*row(1));
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100) << "above the view: it goes down to the top";
    scroll->ScrollIntoView(*row(9));
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600) << "the last row rests at the bottom";
    scroll->ScrollIntoView(*row(2, 500));
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200) << "a row taller than the view shows its top";
    EXPECT_EQ(reported.size(), 4u) << "every move is reported, none for a row already in view";
}

TEST_F(ScrollRectTest, LayoutPassBringsAShrunkListBackWithinItsEnds) {
    scroll->SetVerticalNormalizedPosition(0);
    content->SetSizeDelta({0, 700});  // rows removed while scrolled to the end
    // The shorter content can scroll only 700 - 400 = 300, so the layout pass has to pull it back
    // from 600.
    world.Service<UiSystem>().Layout();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
}

}  // namespace
