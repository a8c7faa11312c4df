// Which UI object the pointer reaches: topmost raycast target, fading groups, inactive objects,
// masks, canvas order, and passing a hit on a picture up to its button.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine;
using ui_testing::Placement;

namespace {

// Checks which object the UI hit test names for a screen point, mostly with two overlapping
// buttons and HitAt from the base fixture. The tests change the scene, by drawing order, activity,
// groups, masks, canvas order or screen size, and then ask what a point hits. Getting lower at the
// overlap shows that upper was passed over and the search went on beneath it, while nullptr means
// that no UI object took the point. kFill anchors an element to all four edges of its parent with
// no size added, so it covers the parent exactly.
const Placement kFill{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

class HitTestTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        canvas = MakeCanvas();
        // Two overlapping buttons in the middle of the screen; the later sibling is drawn on top.
        lower = MakeButton(canvas, "lower", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-40, 0}, {200, 100}});
        upper = MakeButton(canvas, "upper", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 0}, {200, 100}});
    }
    GameObject* MakeButton(Component* parent, const std::string& name, const Placement& p) {
        auto* image = ElementWith<Image>(parent, name, p);
        image->gameObject().AddComponent<Button>();
        return &image->gameObject();
    }

    Canvas* canvas = nullptr;
    GameObject* lower = nullptr;
    GameObject* upper = nullptr;
    // Lower spans x 130 to 330 and upper x 210 to 410, both y 430 to 530, so x 270 is on both and
    // x 160 is on lower alone.
    const Vec2 overlap{270, 480};
    const Vec2 onlyLower{160, 480};
};

TEST_F(HitTestTest, TopmostButtonUnderThePointerWins) {
    EXPECT_EQ(HitAt(overlap), upper);
    EXPECT_EQ(HitAt(onlyLower), lower);
    EXPECT_EQ(HitAt({10, 10}), nullptr) << "empty canvas space lets the pointer through to the world";
    upper->transform().SetAsFirstSibling();
    EXPECT_EQ(HitAt(overlap), lower);
}

TEST_F(HitTestTest, InactiveOrDisabledThingsNeverHit) {
    upper->SetActive(false);
    EXPECT_EQ(HitAt(overlap), lower);
    lower->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(HitAt(overlap), nullptr);
    upper->SetActive(true);
    canvas->SetEnabled(false);
    EXPECT_EQ(HitAt(overlap), nullptr) << "a switched-off canvas is not asked";
    canvas->SetEnabled(true);
    EXPECT_EQ(HitAt(overlap), upper);
}

TEST_F(HitTestTest, PictureThatIsNoRaycastTargetLetsThePointerThrough) {
    upper->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(HitAt(overlap), lower);
}

TEST_F(HitTestTest, TransparentPictureStillTakesThePointer) {
    upper->GetComponent<Image>()->SetColor(Color::Clear());  // an invisible blocker
    EXPECT_EQ(HitAt(overlap), upper);
}

struct GroupCase {
    const char* name;
    float alpha;
    bool blocksRaycasts;
    bool interactable;
    // True when the hit should fall through the group to lower.
    bool hidesUpper;
};

class GroupCases : public HitTestTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupCases, FadingGroupAboveTheButtonDecidesWhetherItTakesThePointer) {
    // The panel is made last and fills the canvas, so upper stays in front of lower once it is
    // moved there; a hit on lower can then only come from the group's settings.
    RectTransform* panel = Element(canvas, "panel", kFill);
    upper->transform().SetParent(&panel->transform());
    auto* group = panel->gameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(GetParam().alpha);
    group->blocksRaycasts = GetParam().blocksRaycasts;
    group->interactable = GetParam().interactable;
    EXPECT_EQ(HitAt(overlap), GetParam().hidesUpper ? lower : upper);
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupCases,
                         ::testing::Values(GroupCase{"Plain", 1, true, true, false},
                                           GroupCase{"NotBlocking", 1, false, true, true},
                                           GroupCase{"FadedOut", 0, true, true, true},
                                           GroupCase{"HalfFaded", 0.5f, true, true, false},
                                           // Switched off but still in the way: taps do not reach below.
                                           GroupCase{"NotInteractable", 1, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitTestTest, GroupThatIgnoresItsParentsTakesThePointerAgain) {
    RectTransform* outer = Element(canvas, "outer", kFill);
    outer->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    RectTransform* inner = Element(outer, "inner", kFill);
    upper->transform().SetParent(&inner->transform());
    // Inner has no group of its own yet, so outer's setting still rules upper.
    EXPECT_EQ(HitAt(overlap), lower);
    inner->gameObject().AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_EQ(HitAt(overlap), upper);
}

TEST_F(HitTestTest, HitOnAnIconOrLabelGoesToItsButton) {
    RectTransform* button = upper->GetComponent<RectTransform>();
    auto* icon =
        ElementWith<Image>(button, "car icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}});
    auto* label = ElementWith<Text>(icon, "level", kFill);
    EXPECT_EQ(HitAt({310, 480}), upper);
    // A picture with no button above it keeps the hit (it still shields the world).
    icon->transform().SetParent(&canvas->transform());
    // The move must keep the icon where it was on the screen: if its offset of 0 were kept
    // instead, it would span x 250 to 290 about the canvas centre and miss this point.
    EXPECT_EQ(HitAt({310, 480}), &label->gameObject());
    label->raycastTarget = false;
    EXPECT_EQ(HitAt({310, 480}), &icon->gameObject());
}

// The viewport shows y 230 to 330 while the row runs from 230 to 630. Being made after the
// buttons, the row would win at y 480 if the mask did not cut it off there.
TEST_F(HitTestTest, MaskedPartsOfAListCannotBeHit) {
    RectTransform* viewport =
        Element(canvas, "viewport", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {200, 100}});
    viewport->gameObject().AddComponent<RectMask>();
    // A row that reaches out above the viewport, over the buttons.
    GameObject* row =
        MakeButton(viewport, "row", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {200, 400}});
    EXPECT_EQ(HitAt({270, 290}), row) << "inside the viewport";
    EXPECT_EQ(HitAt(overlap), upper) << "the row's part outside the viewport is clipped away";
}

TEST_F(HitTestTest, CanvasSortedHigherIsAskedFirstAndLaterMadeWinsATie) {
    Canvas* popup = MakeCanvas("popup");
    GameObject* blocker = MakeButton(popup, "popup background", kFill);
    EXPECT_EQ(HitAt(overlap), blocker) << "same order: the canvas made later is on top";
    popup->sortingOrder = -1;
    EXPECT_EQ(HitAt(overlap), upper);
    popup->sortingOrder = 1;
    EXPECT_EQ(HitAt(overlap), blocker);
}

TEST_F(HitTestTest, CanvasAsksForAFreshLayoutBeforeTesting) {
    SetScreen(1080, 1920);  // no frame has run since: the canvas must place itself now
    // Doubling the screen doubles the layout: upper now spans x 420 to 820 and lower x 260 to 660.
    // Both points would miss the old rectangles, which ended at y 530.
    EXPECT_EQ(HitAt({540, 960}), upper);
    EXPECT_EQ(HitAt({320, 960}), lower);
}

TEST_F(HitTestTest, RotatedButtonIsHitInsideItsTurnedShape) {
    upper->SetActive(false);
    lower->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    lower->transform().SetLocalRotationZ(90);  // now 100 wide and 200 high
    // Turned, it spans x 220 to 320 and y 380 to 580. The first point is outside the unturned
    // shape and the second inside it, so testing against the unrotated rectangle would get both
    // wrong.
    EXPECT_EQ(HitAt({270, 570}), lower);
    EXPECT_EQ(HitAt({350, 480}), nullptr);
}

}  // namespace
