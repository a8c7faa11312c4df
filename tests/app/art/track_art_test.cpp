/*
 * Checks the race track painter on one small closed loop, mostly by asking what colour lies at a
 * given world point. PixelAtWorld turns the point into a pixel using the origin and scale that
 * come with the image, and the colour tests then class that pixel. The cases go from the centre
 * line, through the framing of the image, to a walk across the track's edge and input that yields
 * no picture.
 */
#include "app/art/track_art.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using app::art::Point;
using app::art::TrackImage;

// A rounded rectangle of race points, 6 by 4 world units, centred off the origin.
std::vector<Point> Loop() {
    // The order matters: the points run clockwise with y up and begin with the top span from left
    // to right, which the crossing test relies on to find the outside.
    return {{-2, 3}, {2, 3}, {3, 1}, {2, -1}, {-2, -1}, {-3, 1}};
}

app::art::Rgba8 PixelAtWorld(const TrackImage& t, Point world) {
    // World y grows upwards and image y downwards, hence the swapped subtraction. With an origin x
    // of -4 and a scale of 40, world x -2 lands on pixel 80. floor keeps a point just left of the
    // image at -1, where a plain cast would give 0.
    int x = static_cast<int>(std::floor((world.x - t.originX) * t.pixelsPerUnit));
    int y = static_cast<int>(std::floor((t.originY - world.y) * t.pixelsPerUnit));
    return t.image.At(x, y);
}

bool IsAsphalt(app::art::Rgba8 p) {
    // Nearly equal channels mean grey, and the range for red leaves out black and the bright
    // paint. Blue may stray a little further than the others.
    return p.a == 255 && std::abs(p.r - p.g) < 16 && std::abs(p.g - p.b) < 24 && p.r > 40 && p.r < 130;
}
// Asphalt or the painted centre line on it.
bool IsRoad(app::art::Rgba8 p) {
    return p.a == 255 && std::abs(p.r - p.g) < 16 && std::abs(p.g - p.b) < 24;
}

TEST(Track, TheCentreLinePassesThroughEveryRacePoint) {
    auto line = app::art::TrackCentreLine(Loop(), 10);
    // Six points at 10 samples each give 60, not 61: the loop closes without repeating its first
    // point, and sample i * 10 is race point i.
    ASSERT_EQ(line.size(), Loop().size() * 10);
    for (size_t i = 0; i < Loop().size(); ++i) {
        EXPECT_FLOAT_EQ(line[i * 10].x, Loop()[i].x);
        EXPECT_FLOAT_EQ(line[i * 10].y, Loop()[i].y);
    }
}

TEST(Track, RacePointsLieOnAsphaltAndTheInfieldStaysClear) {
    TrackImage t = app::art::PaintTrack(Loop(), 40);
    ASSERT_FALSE(t.image.empty());
    for (Point p : Loop()) EXPECT_TRUE(IsRoad(PixelAtWorld(t, p))) << p.x << "," << p.y;
    EXPECT_EQ(PixelAtWorld(t, {0, 1}).a, 0) << "the middle of the loop is grass";
}

TEST(Track, TheImageFramesTheLoopWithTheOriginAtItsTopLeft) {
    app::art::TrackStyle style;
    TrackImage t = app::art::PaintTrack(Loop(), 40, style);
    // The loop's extremes (x -3..3, y -1..3 at the race points) plus half the track and the shadow.
    EXPECT_LT(t.originX, -3 - style.width / 2);
    EXPECT_GT(t.originY, 3 + style.width / 2);
    // Width over scale is the image's width in world units; added to the left edge it gives the
    // right edge.
    EXPECT_GT(static_cast<float>(t.image.width()) / 40 + t.originX, 3 + style.width / 2);
    // Twice the scale is twice the size.
    TrackImage big = app::art::PaintTrack(Loop(), 80, style);
    // A few pixels of slack allow for rounding to whole pixels at either scale.
    EXPECT_NEAR(big.image.width(), 2 * t.image.width(), 6);
    EXPECT_NEAR(big.image.height(), 2 * t.image.height(), 6);
    EXPECT_NEAR(big.originX, t.originX, 0.05f);
    EXPECT_NEAR(big.originY, t.originY, 0.05f);
}

TEST(Track, CrossingTheTrackGoesFromAsphaltOverAKerbOntoGrass) {
    app::art::TrackStyle style;
    TrackImage t = app::art::PaintTrack(Loop(), 100, style);
    // Walk out of the loop from the middle of its top span, square to the centre line.
    auto line = app::art::TrackCentreLine(Loop(), style.samplesPerSegment);
    int mid = style.samplesPerSegment / 2;
    // The neighbours on both sides of the middle sample give the direction there. Turning it a
    // quarter to the left, from (1, 0) to (0, 1), points out of a clockwise loop.
    Point centre = line[mid], along = line[mid + 1] - line[mid - 1];
    Point outward = Point{-along.y, along.x} / along.Length();
    ASSERT_GT(outward.y, 0.9f) << "the top span runs left to right, so outward is up";
    const float inner = style.width / 2 - style.kerbWidth;
    bool sawKerb = false;
    // At 100 pixels per unit a step of 0.01 is one pixel. The gaps between the ranges below skip
    // the centre line's paint and the blended pixels where two surfaces meet.
    for (float d = 0; d < style.width / 2 + style.shadowWidth + 0.1f; d += 0.01f) {
        auto p = PixelAtWorld(t, centre + outward * d);
        if (d > 0.06f && d < inner - 0.03f) {
            EXPECT_TRUE(IsAsphalt(p)) << d;
        } else if (d > inner + 0.02f && d < style.width / 2 - 0.02f) {
            bool red = p.r > 180 && p.g<110, white = p.r> 220 && p.g > 220 && p.b > 210;
            EXPECT_TRUE(red || white) << d;
            sawKerb = true;
        } else if (d > style.width / 2 + 0.02f) {
            EXPECT_LT(p.a, 128) << d << " is grass with a little shadow";
        }
    }
    // Without this the kerb check would pass unnoticed if its range were empty, as with a very
    // narrow kerb.
    EXPECT_TRUE(sawKerb);
    EXPECT_EQ(PixelAtWorld(t, centre + outward * (style.width / 2 + style.shadowWidth + 0.05f)).a, 0);
}

TEST(Track, TooFewPointsOrNoScaleGiveNothing) {
    EXPECT_TRUE(app::art::PaintTrack({{0, 0}, {1, 1}}, 40).image.empty());
    EXPECT_TRUE(app::art::PaintTrack({}, 40).image.empty());
    EXPECT_TRUE(app::art::PaintTrack(Loop(), 0).image.empty());
    EXPECT_TRUE(app::art::PaintTrack(Loop(), -5).image.empty());
}

}  // namespace
