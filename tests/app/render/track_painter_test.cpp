// The track picture is painted from the scene's race points when the renderer first meets it.
#include "app/render/track_painter.h"

#include <gtest/gtest.h>

#include "app/art/track_art.h"
#include "engine/render/sprite_catalog.h"
#include "render_fixture.h"
#include "scenes/track_art_source.h"

namespace render_test {
namespace {

// One object carries both the race points and the sprite, and the painter reads the first to fill
// in the second. The sprite starts with no name and no size, so whatever the tests find there was
// set by the painter.
class TrackPainterTest : public RenderTest {
  protected:
    TrackPainterTest() {
        engine::GameObject* object = world.CreateObject("TrackSurface");
        source = object->AddComponent<scenes::TrackArtSource>();
        source->loop = {{-2, 3}, {2, 3}, {3, 1}, {2, -1}, {-2, -1}, {-3, 1}};
        source->width = 0.7f;
        surface = object->AddComponent<engine::SpriteRenderer>("", engine::Vec2{0, 0});
        // The pivot is the top-left corner, so the object's position is where the painted
        // picture's top-left corner lies in the world.
        surface->pivot = {0, 1};
    }
    scenes::TrackArtSource* source = nullptr;
    engine::SpriteRenderer* surface = nullptr;
};

TEST_F(TrackPainterTest, TheSpriteIsFittedToThePaintedPicture) {
    Draw();
    // Twice the pixels a world unit takes on the reference screen (960 / 9.6 = 100).
    float ppu = app::TrackPainter::PixelsPerUnit(world);
    // The resolution follows the reference screen, not this test's small picture, which shows only
    // 20 pixels a unit.
    EXPECT_FLOAT_EQ(ppu, 200);
    app::art::TrackStyle style;
    style.width = 0.7f;
    // Painted again from the same points, resolution and width, so the checks below are about the
    // fitting: a picture 1400 pixels wide must become a sprite 7 units wide.
    app::art::TrackImage expected = app::art::PaintTrack(source->loop, ppu, style);
    EXPECT_EQ(surface->sprite(), "track");
    EXPECT_FLOAT_EQ(surface->size.get().x, static_cast<float>(expected.image.width()) / ppu);
    EXPECT_FLOAT_EQ(surface->size.get().y, static_cast<float>(expected.image.height()) / ppu);
    EXPECT_FLOAT_EQ(surface->transform().position().x, expected.originX);
    EXPECT_FLOAT_EQ(surface->transform().position().y, expected.originY);
    auto size = world.Service<engine::SpriteCatalog>().PixelSize("track");
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->x, static_cast<float>(expected.image.width()));

    // Asphalt on the race points, grass in the middle of the loop.
    for (engine::Vec2 p : source->loop) {
        Rgba8 road = AtWorld(p.x, p.y);
        // The background has green 128 and no red, so it fails both this limit and the grey check
        // below.
        EXPECT_LT(road.g, 110) << "race point " << p.x << "," << p.y << " " << Describe(road);
        EXPECT_LT(std::abs(road.r - road.g), 30);
    }
    EXPECT_TRUE(Near(AtWorld(0, 1), kBackground));
}

TEST_F(TrackPainterTest, TheSameTrackIsPaintedOnceAndANewShapeAgain) {
    // A painter of its own, with nothing painted yet; `Update` returns how many tracks it painted
    // in that call.
    app::TrackPainter painter;
    app::SpriteTextures& textures = renderer.scene().textures();
    EXPECT_EQ(painter.Update(world, textures), 1);
    EXPECT_EQ(painter.Update(world, textures), 0);
    // Only one point's value changes, not the number of points, so the painter has to compare the
    // points themselves.
    source->loop[0] = {-2.5f, 3.5f};
    EXPECT_EQ(painter.Update(world, textures), 1);
}

TEST_F(TrackPainterTest, TooFewRacePointsLeaveTheSurfaceEmpty) {
    source->loop = {{0, 0}, {1, 1}};
    app::TrackPainter painter;
    // Two points enclose nothing. The second call shows that a refused shape is not painted later
    // either.
    EXPECT_EQ(painter.Update(world, renderer.scene().textures()), 0);
    EXPECT_EQ(painter.Update(world, renderer.scene().textures()), 0);
    EXPECT_TRUE(surface->sprite().empty());
}

}  // namespace
}  // namespace render_test
