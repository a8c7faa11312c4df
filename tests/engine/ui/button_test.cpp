// Buttons: a click is a release over the same button, never when it cannot be used; handlers are
// rebound; the state shows through the target's tint; inside a scroll list a drag is a scroll.
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

using namespace engine;
using ui_testing::Placement;

namespace {

// Drives a button on a canvas by calling the pointer handlers directly, with no pointer service or
// frame loop in between. Press runs the UI hit test and remembers the object found; Drag and
// Release then call that same object's components wherever the pointer has gone, so the button
// itself must work out whether a release still counts. Release clears the remembered object, and
// after a press that hit nothing the following calls do nothing. The tests read the outcome from
// clicks, which a handler added in SetUp counts up, and from the button's state or drawn colour.
class ButtonTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        canvas = MakeCanvas();
        button = MakeButton(canvas, "buy", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
        button->onClick.AddListener([this] { ++clicks; });
    }
    Button* MakeButton(Component* parent, const std::string& name, const Placement& p) {
        auto* image = ElementWith<Image>(parent, name, p);
        return image->gameObject().AddComponent<Button>();
    }
    // What the pointer service does: the press goes to the object the UI hit test names.
    void Press(Vec2 at) {
        pressed = HitAt(at);
        if (pressed)
            for (auto& c : pressed->components()) c->OnPointerDown(At(at));
    }
    void Drag(Vec2 to, Vec2 delta) {
        if (pressed)
            for (auto& c : pressed->components()) c->OnPointerDrag(At(to, delta));
    }
    void Release(Vec2 at) {
        if (pressed)
            for (auto& c : pressed->components()) c->OnPointerUp(At(at));
        pressed = nullptr;
    }
    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }

    Canvas* canvas = nullptr;
    Button* button = nullptr;
    GameObject* pressed = nullptr;
    int clicks = 0;
    // The button is 200 by 100 about the middle of the canvas, so it spans x 170 to 370 and y 430
    // to 530: centre is its middle and outside lies 170 above its top edge.
    const Vec2 centre{270, 480};
    const Vec2 outside{270, 700};
};

TEST_F(ButtonTest, ClicksOnReleaseOverTheSameButton) {
    Press(centre);
    EXPECT_EQ(clicks, 0) << "not on the press";
    EXPECT_TRUE(button->isPressed());
    Release({300, 500});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(ButtonTest, ReleaseElsewhereDoesNotClick) {
    Press(centre);
    Drag(outside, outside - centre);
    EXPECT_EQ(button->state(), SelectionState::Normal) << "no longer shown pressed once the pointer has left";
    Release(outside);
    EXPECT_EQ(clicks, 0);
}

// The second button sits 220 higher, spanning y 650 to 750, so outside is its centre. The release
// goes to the button that was pressed, not to the one under the pointer, and neither may count it.
TEST_F(ButtonTest, ReleaseOverAnotherButtonDoesNotClickEither) {
    Button* other =
        MakeButton(canvas, "sell", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 220}, {200, 100}});
    int otherClicks = 0;
    other->onClick.AddListener([&] { ++otherClicks; });
    Press(centre);
    Release(outside);
    EXPECT_EQ(clicks + otherClicks, 0);
}

TEST_F(ButtonTest, CoveredButtonDoesNotClickWhenReleasedUnderACover) {
    Press(centre);
    // A popup opens over the button while it is held.
    auto* cover = ElementWith<Image>(canvas, "popup", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // The popup stretches over the whole canvas and is the later sibling, so a hit test at the
    // release names it and not the button, though the pointer never moved.
    Release(centre);
    EXPECT_EQ(clicks, 0);
    cover->gameObject().SetActive(false);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NeverClicksWhenNotInteractable) {
    button->SetInteractable(false);
    Tap(centre);
    // A click made from code is refused just as a tap is.
    button->Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->state(), SelectionState::Disabled);

    button->SetInteractable(true);
    Press(centre);
    button->SetInteractable(false);  // switched off while held
    Release(centre);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, NeverClicksInsideAGroupThatIsNotInteractable) {
    canvas->gameObject().AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_EQ(HitAt(centre), &button->gameObject()) << "still in the way of the world";
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(ButtonTest, RebindingReplacesEveryEarlierHandler) {
    int other = 0;
    button->onClick.RemoveAllListeners();
    int id = button->onClick.AddListener([&] { ++other; });
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(other, 1);
    button->onClick.RemoveListener(id);
    Tap(centre);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(button->onClick.listenerCount(), 0);
}

// Changing the listeners from inside a call must not upset the call in progress: a listener taken
// out before its turn is skipped, and one put in waits for the next click. The first tap therefore
// leaves both counters at 0 and the second tap raises second to 1.
TEST_F(ButtonTest, HandlerMayRebindTheButtonWhileItIsCalled) {
    int second = 0;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([&] {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([&] { ++second; });
    });
    button->onClick.AddListener([&] { ++clicks; });  // removed by the first before its turn
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(second, 0);
    Tap(centre);
    EXPECT_EQ(second, 1);
}

TEST_F(ButtonTest, StateShowsThroughTheTargetTint) {
    auto drawnColor = [&] {
        DrawList list = CollectDrawList(world);
        return list.overlay.at(0).color;
    };
    EXPECT_EQ(drawnColor(), button->colors.normalColor);
    Press(centre);
    EXPECT_EQ(button->state(), SelectionState::Pressed);
    EXPECT_EQ(drawnColor(), button->colors.pressedColor);
    Release(centre);
    button->SetInteractable(false);
    EXPECT_EQ(drawnColor(), button->colors.disabledColor);
    // A group switching it off is seen at the next layout too.
    button->SetInteractable(true);
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_EQ(drawnColor(), button->colors.disabledColor);
}

TEST_F(ButtonTest, PictureAddedAfterTheButtonStillShowsItsState) {
    RectTransform* rt =
        Element(canvas, "late", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {100, 100}});
    auto* late = rt->gameObject().AddComponent<Button>();
    auto* picture = rt->gameObject().AddComponent<Image>();
    late->SetInteractable(false);
    EXPECT_EQ(late->targetGraphic.get(), picture);
    EXPECT_EQ(picture->stateTint(), late->colors.disabledColor);
}

TEST_F(ButtonTest, DragInsideAScrollListScrollsInsteadOfClicking) {
    auto* scroll = Element(canvas, "shop", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 400}})
                       ->gameObject()
                       .AddComponent<ScrollRect>();
    scroll->gameObject().AddComponent<RectMask>();
    RectTransform* content = Element(scroll, "content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}});
    scroll->content = content;
    // The list's top edge is at y 680 and the row hangs 10 below it, so the row spans y 590 to 670
    // and onRow is its middle.
    Button* row = MakeButton(content, "row", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {200, 80}});
    int rowClicks = 0;
    row->onClick.AddListener([&] { ++rowClicks; });
    Vec2 onRow{270, 630};
    ASSERT_EQ(HitAt(onRow), &row->gameObject());

    // A small wobble is still a tap.
    Press(onRow);
    Drag(onRow + Vec2{0, 4}, {0, 4});
    Release(onRow + Vec2{0, 4});
    EXPECT_EQ(rowClicks, 1);
    EXPECT_EQ(content->anchoredPosition().y, 0);

    // A real drag upwards scrolls the list (after the first pixels) and clicks nothing.
    Press(onRow);
    // Only the row's own components are given these drags, so the list can move only if they pass
    // them up to it. The 12 pixel step settles that this is a scroll without moving the list; the
    // next 100 move it by exactly 100.
    Drag(onRow + Vec2{0, 12}, {0, 12});
    Drag(onRow + Vec2{0, 112}, {0, 100});
    Release(onRow + Vec2{0, 112});
    EXPECT_EQ(rowClicks, 1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100);
}

}  // namespace
