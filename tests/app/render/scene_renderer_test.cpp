// The world and overlay lists as they come out in pixels: placement through the camera, colour,
// flips, rotation, sliced and tiled pictures, trails, particles and screen-space UI.
#include "app/render/scene_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "render_fixture.h"

namespace render_test {
namespace {

class SceneRendererTest : public RenderTest {};

TEST_F(SceneRendererTest, ASpriteShowsWhereTheCameraSeesIt) {
    Put("red", Solid(8, 8, kRed));
    Sprite("red", {1, 2}, {1, 1});
    Draw();
    EXPECT_TRUE(Near(AtWorld(1, 2), kRed)) << Describe(AtWorld(1, 2));
    // The sprite covers x from 0.5 to 1.5 and y from 1.5 to 2.5, so this point is just inside its
    // upper right corner.
    EXPECT_TRUE(Near(AtWorld(1.4f, 2.4f), kRed));
    EXPECT_TRUE(Near(AtWorld(1.7f, 2), kBackground)) << "the sprite is one unit wide";
    EXPECT_TRUE(Near(AtWorld(1, 1.3f), kBackground));
    // The point mirrored through the origin would be red if both axes were turned round.
    EXPECT_TRUE(Near(AtWorld(-1, -2), kBackground));

    camera->transform().SetLocalPosition({1, 2, -10});  // the camera follows: the sprite is now in the middle
    Draw();
    // AtWorld assumes a camera at the origin, so after the move the pixel is read by its place in
    // the picture.
    EXPECT_TRUE(Near(picture.At(kWidth / 2, kHeight / 2), kRed));
}

TEST_F(SceneRendererTest, ColourTintsAndFadesThePicture) {
    Put("white", Solid(8, 8, kWhite));
    Sprite("white", {-1, 0}, {1, 1})->SetColor({0, 0, 1, 1});
    // At alpha 0.5 each channel is the mean of white and the background: green is (255 + 128) / 2,
    // about 191, and red and blue are about 128.
    Sprite("white", {1, 0}, {1, 1})->SetColor({1, 1, 1, 0.5f});
    Draw();
    EXPECT_TRUE(Near(AtWorld(-1, 0), kBlue)) << Describe(AtWorld(-1, 0));
    // Half of white over the green background.
    EXPECT_TRUE(Near(AtWorld(1, 0), {128, 191, 128, 255}, 6)) << Describe(AtWorld(1, 0));
}

TEST_F(SceneRendererTest, FlipsAndRotationTurnThePicture) {
    Put("halves", Halves(16, 16, kRed, kBlue));
    // The three sprites are 2 units wide and stand edge to edge, so a sample 0.5 from a centre
    // falls in the middle of one colour half. The outer ones run past the picture's edge at 2.7
    // units, but the samples stay within it.
    Sprite("halves", {-2, 0}, {2, 2});
    Sprite("halves", {0, 0}, {2, 2})->flipX = true;
    Sprite("halves", {2, 0}, {2, 2})->transform().SetLocalRotationZ(90);  // a quarter turn anticlockwise
    Draw();
    EXPECT_TRUE(Near(AtWorld(-2.5f, 0), kRed));
    EXPECT_TRUE(Near(AtWorld(-1.5f, 0), kBlue));
    EXPECT_TRUE(Near(AtWorld(-0.5f, 0), kBlue)) << "flipped: the right half is on the left";
    EXPECT_TRUE(Near(AtWorld(0.5f, 0), kRed));
    // The point (-0.5, 0) of the unturned picture goes to (0, -0.5), which is (2, -0.5) in the
    // world.
    EXPECT_TRUE(Near(AtWorld(2, -0.5f), kRed)) << "turned: the left half is at the bottom";
    EXPECT_TRUE(Near(AtWorld(2, 0.5f), kBlue));
}

TEST_F(SceneRendererTest, AParentsUnevenScaleSkewsAChildThatIsTurned) {
    Put("white", Solid(8, 8, kWhite));
    engine::GameObject* parent = world.CreateObject("parent");
    parent->transform().SetLocalScale({2, 1, 1});
    engine::SpriteRenderer* child = Sprite("white", {0, 0}, {1, 1});
    // The parent's scale of 2 has to act on the child after it joins, or the diamond would not be
    // wide; passing false leaves the child's local values to be combined with it.
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalRotationZ(45);
    Draw();
    // A diamond stretched sideways: its tips reach about 1.4 units left and right, 0.7 up and down.
    EXPECT_TRUE(Near(AtWorld(1.1f, 0), kWhite)) << Describe(AtWorld(1.1f, 0));
    EXPECT_TRUE(Near(AtWorld(0, 0.55f), kWhite));
    EXPECT_TRUE(Near(AtWorld(0, 0.9f), kBackground));
    // The diamond's outline is |x| / 1.414 + |y| / 0.707 = 1. Here the sum is 0.64 + 0.71 = 1.35,
    // so the point is outside, though within the diamond's bounding box. Stretching before turning
    // would give a slanted 2 by 1 rectangle instead, which misses the white point at (1.1, 0).
    EXPECT_TRUE(Near(AtWorld(0.9f, 0.5f), kBackground));
}

TEST_F(SceneRendererTest, SlicedPicturesKeepTheirBordersAndTiledOnesRepeat) {
    // 12 px: a 4 px red frame round a blue middle.
    app::art::Image framed = Solid(12, 12, kRed);
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x) framed.Set(x, y, kBlue);
    Put("framed", framed);
    engine::SpriteRenderer* sliced = Sprite("framed", {0, 2}, {4, 1});
    sliced->drawMode = engine::SpriteDrawMode::Sliced;
    sliced->sliceBorder = {4, 4, 4, 4};
    sliced->pixelsPerUnit = 20;  // the border stays 4 picture pixels = 0.2 units = 4 screen pixels

    Put("halves", Halves(10, 10, kRed, kBlue));
    engine::SpriteRenderer* tiled = Sprite("halves", {0, -2}, {2, 0.5f});
    tiled->drawMode = engine::SpriteDrawMode::Tiled;
    tiled->pixelsPerUnit = 20;  // one tile is half a unit: four across
    Draw();

    // The picture runs from x = -2 to 2 and its left border ends at -1.8. Stretched as a whole,
    // the red third would reach to about -0.67, so the sample at -1.6 tells the two ways apart.
    EXPECT_TRUE(Near(AtWorld(-1.9f, 2), kRed)) << "inside the left border";
    EXPECT_TRUE(Near(AtWorld(-1.6f, 2), kBlue)) << "a stretched picture would still be red here";
    EXPECT_TRUE(Near(AtWorld(0, 2), kBlue));
    EXPECT_TRUE(Near(AtWorld(0, 2.45f), kRed)) << "top border";
    for (int tile = 0; tile < 4; ++tile) {
        // Tiles start at -1, -0.5, 0 and 0.5. Each is red for its first 0.25 units and blue for
        // the rest, so offsets of 0.1 and 0.4 stay clear of the colour change.
        float left = -1 + 0.5f * static_cast<float>(tile);
        EXPECT_TRUE(Near(AtWorld(left + 0.1f, -2), kRed)) << "tile " << tile;
        EXPECT_TRUE(Near(AtWorld(left + 0.4f, -2), kBlue)) << "tile " << tile;
    }
}

TEST_F(SceneRendererTest, TheNinePiecesOfASlicedPictureMeetWithoutAGap) {
    Put("white", Solid(12, 12, kWhite));
    // Fractional place and size, so that the pieces' edges fall between pixels.
    engine::SpriteRenderer* sliced = Sprite("white", {0.137f, 0.291f}, {3.373f, 2.419f});
    sliced->drawMode = engine::SpriteDrawMode::Sliced;
    sliced->sliceBorder = {4, 4, 4, 4};
    sliced->pixelsPerUnit = 13.3f;
    Draw();
    // Every pixel a little inside the picture's outline is covered.
    const float left = 0.137f - 3.373f / 2 + 0.1f, right = 0.137f + 3.373f / 2 - 0.1f;
    // The inset of 0.1 units is two pixels, which leaves out edge pixels that the picture covers
    // in part.
    const float bottom = 0.291f - 2.419f / 2 + 0.1f, top = 0.291f + 2.419f / 2 - 0.1f;
    // Steps of half a pixel visit each pixel in the area, so even a seam one pixel wide is found.
    // The check inside is an ASSERT, which stops at the first gap instead of reporting thousands.
    for (float y = bottom; y < top; y += 0.5f / kPixelsPerUnit)
        for (float x = left; x < right; x += 0.5f / kPixelsPerUnit)
            ASSERT_TRUE(Near(AtWorld(x, y), kWhite)) << "a gap at " << x << ", " << y;
}

TEST_F(SceneRendererTest, AdoptedPicturesShowWhenFirstDrawnAndAPutOneReplacesThem) {
    std::vector<app::art::Image> adopted;
    adopted.push_back(Solid(8, 8, kRed));
    adopted.push_back(Solid(8, 8, kRed));
    renderer.scene().textures().Adopt({"first", "second"}, std::move(adopted));
    EXPECT_TRUE(renderer.scene().textures().Has("second"));
    // Both adopted pictures are red, so blue at the second sprite can come from this call alone.
    // Red there would mean that the adopted picture, held back until its first drawing, had
    // overwritten the newer one.
    Put("second", Solid(8, 8, kBlue));  // before it was ever drawn
    Sprite("first", {-1, 0}, {1, 1});
    Sprite("second", {1, 0}, {1, 1});
    Draw();
    EXPECT_TRUE(Near(AtWorld(-1, 0), kRed)) << Describe(AtWorld(-1, 0));
    EXPECT_TRUE(Near(AtWorld(1, 0), kBlue)) << Describe(AtWorld(1, 0));
}

TEST_F(SceneRendererTest, AnUnknownPictureShowsThePlaceholder) {
    Sprite("no_such_picture", {0, 0}, {2, 2});
    Draw();
    int magenta = 0, black = 0;
    // Walks along one row of the quad and counts both colours, so the test does not depend on
    // where the pattern begins. The tolerance of 40 is wider than usual.
    for (float x = -0.9f; x < 0.9f; x += 0.1f) {
        Rgba8 p = AtWorld(x, 0.05f);
        magenta += Near(p, {255, 0, 255, 255}, 40);
        black += Near(p, {0, 0, 0, 255}, 40);
    }
    EXPECT_GT(magenta, 2);
    EXPECT_GT(black, 2);
}

TEST_F(SceneRendererTest, ATrailIsAStripAlongItsPoints) {
    engine::GameObject* car = world.CreateObject("car");
    auto* trail = car->AddComponent<engine::TrailRenderer>();
    trail->startWidth = trail->endWidth = 0.5f;
    trail->startColor = trail->endColor = {1, 1, 1, 1};
    trail->minVertexDistance = 0.05f;
    // The car goes from x = -2 to 2 in steps of 0.2, well over the minimum distance of 0.05, so no
    // step is too short to leave a point. Advancing the trail by hand keeps its whole age to about
    // 0.2 seconds.
    for (int i = 0; i <= 20; ++i) {
        car->transform().SetLocalPosition({-2 + 0.2f * static_cast<float>(i), 1, 0});
        trail->Advance(0.01f);
    }
    Draw();
    EXPECT_TRUE(Near(AtWorld(-1, 1), kWhite)) << Describe(AtWorld(-1, 1));
    // The strip is centred on y = 1 and covers 0.75 to 1.25, so 1.15 is still inside.
    EXPECT_TRUE(Near(AtWorld(1, 1.15f), kWhite));
    EXPECT_TRUE(Near(AtWorld(0, 1.5f), kBackground)) << "the strip is half a unit wide";
    EXPECT_TRUE(Near(AtWorld(0, 0.5f), kBackground));
}

TEST_F(SceneRendererTest, AParticleWithoutAPictureIsARoundDot) {
    engine::GameObject* object = world.CreateObject("sparks");
    object->transform().SetLocalPosition({0, -1, 0});
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    // With no automatic start, no speed and no spawn radius, the single emitted particle sits
    // exactly on the object, and fixed points can be sampled.
    particles->playOnAwake = false;
    particles->startSpeed = 0;
    particles->startSize = 2;
    particles->shapeRadius = 0;
    particles->startColor = engine::ColorRange({1, 1, 1, 1});
    particles->Emit(1);
    Draw();
    EXPECT_TRUE(Near(AtWorld(0, -1), kWhite));
    EXPECT_TRUE(Near(AtWorld(0.8f, -1), kWhite));
    // The dot has radius 1 round (0, -1). This point is 0.8 away on both axes, a distance of about
    // 1.13: outside the circle but inside the 2 by 2 square.
    EXPECT_TRUE(Near(AtWorld(0.8f, -1.8f), kBackground)) << "the square's corner is outside the dot";
}

TEST_F(SceneRendererTest, OverlayUiIsPlacedInScreenPixelsFromTheLowerLeft) {
    engine::GameObject* canvasObject = engine::CreateCanvas(world, "HUD");
    auto* canvas = canvasObject->GetComponent<engine::Canvas>();
    canvas->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    engine::GameObject* box = engine::CreateUiObject(world, "box", &canvasObject->transform(), {20, 10});
    auto& rect = *box->GetComponent<engine::RectTransform>();
    // Anchored to the lower left corner, the 20 by 10 box is centred on (15, 15) and covers x from
    // 5 to 25 and y from 10 to 20. Picture rows count from the top, hence kHeight - 15 in the
    // samples.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition({15, 15});
    box->AddComponent<engine::Image>()->SetColor({0, 0, 1, 1});  // no picture: a plain quad
    world.Step(1.0f / 60);
    Draw();
    EXPECT_TRUE(Near(picture.At(15, kHeight - 15), kBlue)) << Describe(picture.At(15, kHeight - 15));
    EXPECT_TRUE(Near(picture.At(7, kHeight - 15), kBlue));
    EXPECT_TRUE(Near(picture.At(15, kHeight - 22), kBackground)) << "ten pixels tall";
    EXPECT_TRUE(Near(picture.At(15, 15), kBackground)) << "not from the top";
}

TEST_F(SceneRendererTest, ItemsOutsideTheFieldAreNotDrawn) {
    Put("red", Solid(8, 8, kRed));
    Sprite("red", {0, 0}, {1, 1});
    Sprite("red", {50, 0}, {1, 1});
    // Calls the scene renderer directly to get its counts. The camera sees 2.7 units to each side,
    // so the sprite at x = 50 is far outside.
    app::SceneRenderer::Stats stats = renderer.scene().Draw(world);
    EXPECT_EQ(stats.drawn, 1);
    EXPECT_EQ(stats.culled, 1);
}

}  // namespace
}  // namespace render_test
