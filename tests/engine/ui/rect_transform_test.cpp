// Layout rectangles: anchors, pivots, the parent chain, and canvases scaled to different screens.
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/loop/headless_loop.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "ui_fixture.h"

using namespace engine;
using ui_testing::ExpectRectNear;
using ui_testing::Placement;

namespace {

// Checks how a rectangle is worked out from anchors, pivot, anchored position and size delta, in
// canvas units and in screen pixels. The tests build a canvas and its elements with the fixture's
// helpers, change the screen, the canvas settings or a Transform, and then read the rectangles
// back. Many reads follow a change with no layout pass between, so the getters have to answer with
// current values; one test instead runs a frame and reads the Transform itself. On a screen canvas
// one unit is one pixel until a test calls SetScreen.
class RectTransformTest : public ui_testing::UiTest {};

struct AnchorCase {
    const char* name;
    Placement placement;
    Rect expected;  // canvas units on the 540 x 960 reference canvas
};

class AnchorCases : public RectTransformTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorCases, RectInCanvasAndScreen) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Element(canvas, "element", GetParam().placement);
    ExpectRectNear(rt->canvasRect(), GetParam().expected);
    ExpectRectNear(rt->screenRect(), GetParam().expected);  // the reference screen maps 1:1
}

// Size is the anchor span plus the size delta; the pivot sits at its own fraction of that span,
// moved by the anchored position. TopBarStretchedAcross: width 540 - 40 = 500, height 0 + 80 = 80,
// pivot at (270, 960 - 10 = 950), so the lower-left corner is (270 - 250, 950 - 80) = (20, 870).
INSTANTIATE_TEST_SUITE_P(
    Placements, AnchorCases,
    ::testing::Values(
        AnchorCase{
            "Centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {220, 455, 100, 50}},
        AnchorCase{"TopRightCorner", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}}, {430, 900, 100, 50}},
        AnchorCase{"BottomLeftCorner", {{0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}}, {20, 30, 100, 50}},
        AnchorCase{"PivotOnTheLeftEdge",
                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {100, 50}},
                   {270, 455, 100, 50}},
        AnchorCase{
            "TopBarStretchedAcross", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 80}}, {20, 870, 500, 80}},
        AnchorCase{
            "FillsWithAMargin", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, {10, 10, 520, 940}},
        AnchorCase{"LowerHalf", {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0, 540, 480}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScreenCase {
    int width, height;
    float match;
    float scale;       // pixels per canvas unit
    Vec2 canvasSize;   // canvas units
    Rect cornerBadge;  // screen pixels of a 100 x 50 badge 10 in from the top-right corner
};

class ScreenCases : public RectTransformTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenCases, CanvasScalesToTheScreen) {
    const ScreenCase& c = GetParam();
    SetScreen(c.width, c.height);
    Canvas* canvas = MakeCanvas();
    canvas->matchWidthOrHeight = c.match;
    RectTransform* badge = Element(canvas, "badge", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}});
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4);
    EXPECT_NEAR(canvas->canvasSize().x, c.canvasSize.x, 1e-2);
    EXPECT_NEAR(canvas->canvasSize().y, c.canvasSize.y, 1e-2);
    // The gap counts together with the badge's own size: 100 + 10 = 110 in from the right and 50 +
    // 10 = 60 down from the top.
    ExpectRectNear(badge->canvasRect(), {c.canvasSize.x - 110, c.canvasSize.y - 60, 100, 50}, 1e-2f);
    ExpectRectNear(badge->screenRect(), c.cornerBadge, 1e-2f);
}

// Halfway matching is a geometric mean: 1280 / 540 = 2.370 and 720 / 960 = 0.75 give sqrt(2.370 *
// 0.75) = 4/3, where a plain average would give 1.56. At 1080 x 1920 both ratios are 2, so the
// match value makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenCases,
    ::testing::Values(ScreenCase{540, 960, 0, 1, {540, 960}, {430, 900, 100, 50}},
                      ScreenCase{1080, 1920, 0, 2, {540, 960}, {860, 1800, 200, 100}},
                      ScreenCase{1080, 1920, 1, 2, {540, 960}, {860, 1800, 200, 100}},
                      // Landscape: matched halfway the scale is 4/3 and the canvas 960 x 540.
                      ScreenCase{1280, 720, 0.5f, 4.0f / 3, {960, 540}, {1133.333f, 640, 133.333f, 66.667f}},
                      // Matched by height only, a landscape canvas keeps 960 units of height.
                      ScreenCase{1280, 720, 1, 0.75f, {1706.667f, 960}, {1197.5f, 675, 75, 37.5f}}));

TEST_F(RectTransformTest, ExpandAndShrinkKeepTheReferenceInsideOrFillTheScreen) {
    SetScreen(1280, 720);
    Canvas* canvas = MakeCanvas();
    // Expand takes the smaller ratio, 720 / 960 = 0.75, and Shrink the larger, 1280 / 540 = 2.37.
    canvas->screenMatchMode = ScreenMatchMode::Expand;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.75f);
    canvas->screenMatchMode = ScreenMatchMode::Shrink;
    EXPECT_NEAR(canvas->ScaleFactor(), 1280.0f / 540, 1e-5);
    // In this mode the screen and the reference size play no part: the scaleFactor field is the
    // answer.
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas->scaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangleScaleAndResize) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel =
        Element(canvas, "panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {200, 200}});
    RectTransform* icon = Element(panel, "icon", {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {20, 20}});
    ExpectRectNear(panel->canvasRect(), {220, 380, 200, 200});
    // The panel's top-left corner is (220, 580), so the icon's pivot is at (230, 570) and its
    // lower edge 20 below that.
    ExpectRectNear(icon->canvasRect(), {230, 550, 20, 20});

    panel->transform().SetLocalScale({2, 2, 1});  // a popup growing in: around its pivot
    // The icon's pivot was (-90, 90) from the panel's pivot at (320, 480). Doubled, that is (-180,
    // 180), which puts it at (140, 660) with a size of 40.
    ExpectRectNear(icon->canvasRect(), {140, 620, 40, 40});

    panel->transform().SetLocalScale({1, 1, 1});
    panel->SetSizeDelta({300, 100});
    ExpectRectNear(icon->canvasRect(), {180, 500, 20, 20});  // still 10 in from the top-left corner
}

TEST_F(RectTransformTest, SizeAndOffsetsAgreeWithAnchors) {
    Canvas* canvas = MakeCanvas();
    RectTransform* bar = Element(canvas, "bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-40, 30}});
    EXPECT_EQ(bar->size(), (Vec2{500, 30}));
    // The offsets run from each anchor to the matching corner: anchored position less pivot times
    // size delta gives 0 + 0.5 * 40 = 20 across and 20 - 0 = 20 up.
    EXPECT_EQ(bar->offsetMin(), (Vec2{20, 20}));
    EXPECT_EQ(bar->offsetMax(), (Vec2{-20, 50}));
    // Only the right edge moves, to 540 - 60 = 480. The left stays at 20, so the width becomes
    // 460.
    bar->SetOffsetMax({-60, 50});
    ExpectRectNear(bar->canvasRect(), {20, 20, 460, 30});
    bar->SetSizeWithCurrentAnchors(Axis::Vertical, 60);
    EXPECT_FLOAT_EQ(bar->size().y, 60);
    bar->StretchToParent();
    ExpectRectNear(bar->canvasRect(), {0, 0, 540, 960});
}

TEST_F(RectTransformTest, AMoveOfTheTransformBecomesTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    RectTransform* notice = Element(canvas, "notice", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {50, 50}});
    // Writes the laid-out place into the Transform first, so that the Translate below starts from
    // there.
    notice->ApplyPlacementChain();
    // A tween moving the object itself: the anchored position follows, so a later screen change
    // keeps it the same distance from its corner.
    notice->transform().Translate({0, -40, 0});
    EXPECT_NEAR(notice->anchoredPosition().y, -140, 1e-4);
    SetScreen(540 * 2, 960);  // matched by width: the canvas becomes 540 x 480
    // The anchored position (-100, -140) still counts from the top-right corner, and half the
    // size, 25, comes off for the lower-left corner.
    ExpectRectNear(notice->canvasRect(), {540 - 125, 480 - 165, 50, 50});
}

TEST_F(RectTransformTest, AnObjectPutSomewhereBeforeItsFirstLayoutKeepsThatPlace) {
    Canvas* canvas = MakeCanvas();
    GameObject* label = world.CreateObject("label", &canvas->transform());
    label->transform().SetLocalPosition({30, 40, 0});  // the canvas's centre is its origin
    // The order matters: the Transform already holds its place when the rectangle is added.
    // Element would set an anchored position of its own over it.
    RectTransform& rt = EnsureRectTransform(*label);
    rt.SetSizeDelta({10, 10});
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{30, 40}));
    ExpectRectNear(rt.canvasRect(), {295, 515, 10, 10});
}

TEST_F(RectTransformTest, LayoutPassRunsInTheRenderStageAfterTheScreenChanges) {
    HeadlessLoop loop(world);
    Canvas* canvas = MakeCanvas();
    RectTransform* badge = Element(canvas, "badge", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}});
    SetScreen(1080, 1920);
    // The check below reads the Transform and not a rectangle getter, so a frame has to run the
    // layout first. At scale 2 the 10-unit gap is 20 pixels, which gives (1060, 1900).
    loop.Frames(1);
    // Read straight from the Transform, as game code moving things to a badge would.
    Vec3 pivot = badge->transform().position();
    EXPECT_NEAR(pivot.x, 1060, 1e-3);
    EXPECT_NEAR(pivot.y, 1900, 1e-3);
}

TEST_F(RectTransformTest, WorldSpaceCanvasIsPlacedByItsTransform) {
    GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();  // 10 high, 5.625 wide on the portrait screen

    Canvas* canvas = MakeCanvas("spot canvas");
    canvas->renderMode = CanvasRenderMode::WorldSpace;
    canvas->transform().SetPosition({1, 2, 0});
    canvas->transform().SetLocalScale({0.01f, 0.01f, 1});
    // A world-space canvas takes its size from here and not from the screen: 200 x 100 units at
    // 0.01 are 2 x 1 world units, centred on (1, 2).
    canvas->rectTransform().SetSizeDelta({200, 100});
    RectTransform* button = Element(canvas, "recall", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});

    Vec3 corners[4];
    // Corner 0 is the lower left and corner 2 the upper right.
    button->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0, 1e-5);
    EXPECT_NEAR(corners[0].y, 1.5f, 1e-5);
    EXPECT_NEAR(corners[2].x, 2, 1e-5);
    EXPECT_NEAR(corners[2].y, 2.5f, 1e-5);
    // 96 pixels per world unit; the view's centre (0, 0) is the screen's centre (270, 480).
    ExpectRectNear(button->screenRect(), {270, 624, 192, 96});
    // Canvas units count from the canvas's own lower-left corner, so its position and scale in the
    // world do not show here.
    ExpectRectNear(button->canvasRect(), {0, 0, 200, 100});
}

}  // namespace
