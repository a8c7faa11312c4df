// What the UI hands the renderer: items in screen pixels on overlay canvases, in world units on
// camera and world-space canvases, with fading, fill and aspect already worked out.
#include "engine/ui/ui_draw.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine;
using ui_testing::ExpectRectNear;
using ui_testing::Placement;

namespace {

// Builds UI trees, collects the draw list of the world and checks the items in it. The list has
// two parts: overlay canvases fill one in screen pixels, while camera and world-space canvases
// share the other with the sprites, in world units. Both are in drawing order, so a later item
// covers an earlier one. The list is a snapshot: after changing the scene a test collects again to
// see the effect. Canvases that need a camera get theirs from MakeCamera, whose view is centred on
// the world's origin.
class UiDrawTest : public ui_testing::UiTest {
  protected:
    Camera* MakeCamera() {
        GameObject* object = world.CreateObject("Main Camera");
        object->SetTag("MainCamera");
        object->transform().SetPosition({0, 0, -10});
        return object->AddComponent<Camera>();
    }
};

TEST_F(UiDrawTest, OverlayItemsAreInScreenPixelsInTreeOrder) {
    SetScreen(1080, 1920);
    Canvas* canvas = MakeCanvas();
    auto* panel = ElementWith<Image>(canvas, "panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}});
    panel->SetSprite("panel");
    auto* label = ElementWith<Text>(&panel->rectTransform(), "price",
                                    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {200, 40}});
    label->SetText("5,000M");
    label->style.fontSize = 30;
    label->style.alignment = TextAnchor::MiddleCenter;

    DrawList list = CollectDrawList(world);
    EXPECT_TRUE(list.world.empty());
    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(list.overlay.size(), 2u);
    EXPECT_EQ(list.overlay[0].kind, DrawKind::Image);
    EXPECT_EQ(list.overlay[0].sprite, "panel");
    // The panel is 20 units in from every edge, which is 40 pixels at scale 2.
    ExpectRectNear(list.overlay[0].Bounds(), {40, 40, 1000, 1840});
    const DrawItem& text = list.overlay[1];
    EXPECT_EQ(text.kind, DrawKind::Text);
    EXPECT_EQ(text.text, "5,000M");
    EXPECT_EQ(text.textStyle.alignment, TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(text.textStyle.fontSize, 30)
        << "in canvas units; the transform doubles it on this screen";
    // In canvas units the label is at (170, 560) and measures 200 x 40; the screen's scale doubles
    // all four numbers.
    ExpectRectNear(text.Bounds(), {340, 1120, 400, 80});
}

TEST_F(UiDrawTest, FadingGroupsMultiplyIntoTheDrawnColour) {
    Canvas* canvas = MakeCanvas();
    RectTransform* popup = Element(canvas, "popup");
    auto* group = popup->gameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    RectTransform* inner = Element(popup, "inner");
    inner->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* image = inner->gameObject().AddComponent<Image>();
    image->SetColor({1, 0, 0, 0.8f});

    DrawList list = CollectDrawList(world);
    ASSERT_EQ(list.overlay.size(), 1u);
    // Alpha is the product along the chain, 0.5 * 0.5 * 0.8 = 0.2. The groups leave red, green and
    // blue alone.
    EXPECT_FLOAT_EQ(list.overlay[0].color.a, 0.2f);
    EXPECT_FLOAT_EQ(list.overlay[0].color.r, 1);

    group->SetAlpha(0);
    EXPECT_TRUE(CollectDrawList(world).overlay.empty()) << "a faded-out popup draws nothing";
    // Back to full alpha first, so that the empty list below can come only from the inactive
    // object.
    group->SetAlpha(1);
    inner->gameObject().SetActive(false);
    EXPECT_TRUE(CollectDrawList(world).overlay.empty());
}

TEST_F(UiDrawTest, FilledImageShowsItsShareFromTheOrigin) {
    Canvas* canvas = MakeCanvas();
    auto* bar = ElementWith<Image>(canvas, "level bar",
                                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 20}});
    bar->type = ImageType::Filled;
    bar->SetFillAmount(0.25f);
    DrawItem item = CollectDrawList(world).overlay.at(0);
    // A quarter of 400 is 100 pixels, starting at the left edge, 270 - 200 = 70. The uv is cut by
    // the same share, so the picture is cropped and not squeezed.
    ExpectRectNear(item.Bounds(), {70, 470, 100, 20});
    EXPECT_EQ(item.uv, (Rect{0, 0, 0.25f, 1}));

    bar->fillOrigin = FillOrigin::RightOrTop;
    item = CollectDrawList(world).overlay.at(0);
    // Filled from the right, the piece starts at 470 - 100 = 370 and shows the last quarter of the
    // picture.
    ExpectRectNear(item.Bounds(), {370, 470, 100, 20});
    EXPECT_EQ(item.uv, (Rect{0.75f, 0, 0.25f, 1}));

    bar->SetFillAmount(-1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
    EXPECT_TRUE(CollectDrawList(world).overlay.empty());
}

TEST_F(UiDrawTest, PreservedAspectFitsThePictureInsideItsRectangle) {
    world.Service<SpriteCatalog>().Register("car_iso_3", {200, 100});
    Canvas* canvas = MakeCanvas();
    auto* icon =
        ElementWith<Image>(canvas, "icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
    icon->SetSprite("car_iso_3");
    icon->preserveAspect = true;
    // The picture is twice as wide as high, so it fits as 100 x 50. The pivot shares out the spare
    // 50 units of height: at 0.5, half goes below, and 430 + 25 = 455.
    ExpectRectNear(CollectDrawList(world).overlay.at(0).Bounds(), {220, 455, 100, 50});
    icon->rectTransform().SetPivot({0.5f, 0});  // now standing on the centre; spare room goes above
    ExpectRectNear(CollectDrawList(world).overlay.at(0).Bounds(), {220, 480, 100, 50});
    icon->SetSprite("unknown");  // nothing known of its shape: fills the rectangle
    ExpectRectNear(CollectDrawList(world).overlay.at(0).Bounds(), {220, 480, 100, 100});

    icon->SetSprite("car_iso_3");
    icon->SetNativeSize();
    // The native size is the one registered in the catalog, and it replaces the 100 x 100 set
    // above.
    EXPECT_EQ(icon->rectTransform().size(), (Vec2{200, 100}));
}

TEST_F(UiDrawTest, EmptyTextAndDisabledGraphicsDrawNothing) {
    Canvas* canvas = MakeCanvas();
    ElementWith<Text>(canvas, "empty");
    ElementWith<Image>(canvas, "off")->SetEnabled(false);
    auto* plain = ElementWith<Image>(canvas, "plain panel");
    DrawList list = CollectDrawList(world);
    ASSERT_EQ(list.overlay.size(), 1u);
    // The source pointer tells which component made the item, as neither a text nor a sprite name
    // could here.
    EXPECT_EQ(list.overlay[0].source, plain);
    EXPECT_EQ(list.overlay[0].sprite, "") << "a plain rectangle in its colour";
}

TEST_F(UiDrawTest, MaskedItemsCarryTheirClip) {
    Canvas* canvas = MakeCanvas();
    RectTransform* viewport =
        Element(canvas, "viewport", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    viewport->gameObject().AddComponent<RectMask>();
    ElementWith<Image>(viewport, "row", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300}});
    DrawItem item = CollectDrawList(world).overlay.at(0);
    EXPECT_TRUE(item.clipped);
    // The clip is the viewport's rectangle in screen pixels, (270 - 100, 480 - 50), and not that
    // of the larger row.
    ExpectRectNear(item.clip, {170, 430, 200, 100});
}

TEST_F(UiDrawTest, OverlayCanvasesStackByOrderThenByMaking) {
    Canvas* hud = MakeCanvas("hud");
    Canvas* popup = MakeCanvas("popup");
    Canvas* splash = MakeCanvas("splash");
    ElementWith<Image>(hud, "hud")->SetSprite("hud");
    ElementWith<Image>(popup, "popup")->SetSprite("popup");
    ElementWith<Image>(splash, "splash")->SetSprite("splash");
    splash->sortingOrder = 10;
    hud->sortingOrder = -1;
    std::vector<std::string> drawn;
    for (const DrawItem& item : CollectDrawList(world).overlay) drawn.push_back(item.sprite);
    EXPECT_EQ(drawn, (std::vector<std::string>{"hud", "popup", "splash"}));
}

TEST_F(UiDrawTest, CameraCanvasSortsWithTheSpritesInWorldUnits) {
    MakeCamera();  // 10 high: 96 pixels per unit on the portrait screen
    // The order of the names is the drawing order: UI comes after Foreground, so the bar covers
    // the car.
    world.Service<SortingLayers>().SetLayers({"Default", "Foreground", "UI"});
    Canvas* hud = MakeCanvas("hud");
    hud->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    hud->sortingLayerName = "UI";
    auto* bar = ElementWith<Image>(hud, "bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 96}});
    bar->SetSprite("bar");
    GameObject* car = world.CreateObject("car");
    auto* carSprite = car->AddComponent<SpriteRenderer>("car");
    carSprite->sortingLayerName = "Foreground";

    DrawList list = CollectDrawList(world);
    EXPECT_TRUE(list.overlay.empty());
    ASSERT_EQ(list.world.size(), 2u);
    EXPECT_EQ(list.world[0].sprite, "car");
    EXPECT_EQ(list.world[1].sprite, "bar");
    // A 96-pixel bar across the top of the view: one world unit high, the full 5.625 wide.
    ExpectRectNear(list.world[1].Bounds(), {-2.8125f, 4, 5.625f, 1}, 1e-4f);
    // Game code can send a world object to a point of this HUD: it is a world position.
    Vec3 barCentre = bar->transform().position();
    // The pivot is (0.5, 1), so this is the middle of the bar's top edge, at the top of the view.
    // The bar's own middle is at 4.5.
    EXPECT_NEAR(barCentre.y, 5, 1e-4);

    carSprite->sortingLayerName = "UI";
    // With the layers equal the order decides, and 1 is above the order the canvas was given when
    // made.
    carSprite->sortingOrder = 1;
    list = CollectDrawList(world);
    EXPECT_EQ(list.world[1].sprite, "car") << "a higher order on the same layer draws over the HUD";
}

TEST_F(UiDrawTest, CameraCanvasWithoutACameraFallsBackToOverlay) {
    Canvas* hud = MakeCanvas("hud");
    hud->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    // No camera exists in this world, so the item must still turn up, in the overlay part of the
    // list.
    ElementWith<Image>(hud, "bar");
    DrawList list = CollectDrawList(world);
    EXPECT_EQ(list.overlay.size(), 1u);
    EXPECT_TRUE(list.world.empty());
}

TEST_F(UiDrawTest, WorldSpaceNoticeAndAPickedButtonOnIt) {
    MakeCamera();
    Canvas* notice = MakeCanvas("notice");
    notice->renderMode = CanvasRenderMode::WorldSpace;
    notice->rectTransform().SetSizeDelta({400, 100});
    // 400 x 100 units at 0.005 are 2 x 0.5 world units, centred on the origin.
    notice->transform().SetLocalScale({0.005f, 0.005f, 0.01f});
    auto* text = ElementWith<Text>(notice, "text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    text->SetText("No more space");
    DrawList list = CollectDrawList(world);
    ASSERT_EQ(list.world.size(), 1u);
    ExpectRectNear(list.world[0].Bounds(), {-1, -0.25f, 2, 0.5f}, 1e-5f);
    // Seen through the camera the text covers the middle of the screen and takes the pointer there.
    EXPECT_EQ(HitAt({270, 480}), &text->gameObject());
    // At 96 pixels per unit the text reaches 0.25 * 96 = 24 pixels up from the centre, so a point
    // 30 up misses it.
    EXPECT_EQ(HitAt({270, 480 + 30}), nullptr) << "0.25 units is 24 pixels above the centre";
}

TEST_F(UiDrawTest, OverlayCanvasHidesWorldRenderersBelowIt) {
    Canvas* canvas = MakeCanvas();
    GameObject* stray = world.CreateObject("stray", &canvas->transform());
    stray->AddComponent<SpriteRenderer>("car");
    EXPECT_TRUE(CollectDrawList(world).world.empty());
    // The sprite is drawn once its canvas lives in the world. The camera is needed too, because
    // without one this mode falls back to overlay.
    canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    MakeCamera();
    EXPECT_EQ(CollectDrawList(world).world.size(), 1u);
}

}  // namespace
