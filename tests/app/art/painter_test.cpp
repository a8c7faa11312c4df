/*
 * Tests the software painter by filling small canvases and reading single pixels or summing
 * coverage. Pixel (x, y) covers the square from x to x + 1 and y to y + 1, with y growing
 * downwards, and most expected values follow from that. Coverage comes first, then strokes,
 * gradients, compositing, clips, shadows and shading along a line. Tolerances leave room for
 * rounding to 8 bits and for curves made of short segments.
 */
#include "app/art/painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/art/coverage.h"

namespace {

using app::art::Color;
using app::art::Image;
using app::art::Paint;
using app::art::Painter;
using app::art::Path;
using app::art::Point;
using app::art::Polyline;

constexpr float kPi = 3.14159265f;

float Alpha(const Image& image, int x, int y) {
    return static_cast<float>(image.At(x, y).a) / 255.0f;
}

float CoverageSum(const app::art::CoverageMask& mask) {
    float sum = 0;
    for (float a : mask.alpha) sum += a;
    return sum;
}

// The corners run clockwise on screen, which the reversed winding case below turns round.
Polyline Square(float x, float y, float w, float h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// An edge through the middle of a pixel covers half of it, whichever way it crosses.
struct HalfEdgeCase {
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* what;
    Polyline shape;
    int x, y;
};

class HalfCoveredPixel : public ::testing::TestWithParam<HalfEdgeCase> {};

// For the vertical edge the square ends at x = 2 + 5.5 = 7.5, the middle of pixel 7. Half of 255
// is no whole number, hence the tolerance.
TEST_P(HalfCoveredPixel, GetsHalfAlpha) {
    const HalfEdgeCase& c = GetParam();
    Painter painter(16, 16);
    painter.Fill(Path(c.shape), Color::White());
    EXPECT_NEAR(Alpha(painter.ToImage(), c.x, c.y), 0.5f, 0.01f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, HalfCoveredPixel,
    ::testing::Values(HalfEdgeCase{"VerticalEdge", Square(2, 2, 5.5f, 8), 7, 5},
                      HalfEdgeCase{"HorizontalEdge", Square(2, 2, 8, 5.5f), 5, 7},
                      HalfEdgeCase{"LeftEdge", Square(3.5f, 2, 6, 8), 3, 5},
                      // The diagonal of a pixel square cuts it into two equal triangles.
                      HalfEdgeCase{"Diagonal", Polyline{{0, 0}, {12, 0}, {12, 12}}, 5, 5},
                      HalfEdgeCase{"ReversedWinding", Polyline{{2, 10}, {7.5f, 10}, {7.5f, 2}, {2, 2}}, 7,
                                   5}),
    [](const ::testing::TestParamInfo<HalfEdgeCase>& info) { return std::string(info.param.what); });

// Edges on whole coordinates leave no partial pixels: the square runs from 4 to 12, so 4 is the
// first full column and 12 the first clear one.
TEST(Coverage, InteriorIsOpaqueAndOutsideIsClear) {
    Painter painter(16, 16);
    painter.Fill(Path(Square(4, 4, 8, 8)), Color::White());
    Image image = painter.ToImage();
    EXPECT_EQ(image.At(8, 8).a, 255);
    EXPECT_EQ(image.At(4, 4).a, 255);
    EXPECT_EQ(image.At(3, 8).a, 0);
    EXPECT_EQ(image.At(12, 8).a, 0);
}

TEST(Coverage, TotalEqualsTheShapeArea) {
    // Exact area coverage: the sum over pixels is the polygon's area, for any shape and position.
    struct Case {
        const char* what;
        Path path;
        float area;
    };
    // The arrow is a triangle of 30 by 30 / 2 = 450 less a notch of 30 by 10 / 2 = 150, which
    // gives 300. The sliver lies wholly within pixel column 5, so a rasterizer that only sampled
    // pixel centres would miss it.
    const Case cases[] = {
        {"offset square", Path(Square(3.3f, 4.7f, 10.2f, 7.9f)), 10.2f * 7.9f},
        {"circle", Path(app::art::Circle({20.3f, 18.6f}, 11.2f)), kPi * 11.2f * 11.2f},
        {"thin sliver", Path(Square(5.2f, 5.0f, 0.3f, 20.0f)), 0.3f * 20.0f},
        {"concave arrow", Path(Polyline{{5, 5}, {35, 20}, {5, 35}, {15, 20}}), 300},
        {"ring", app::art::Ring({20, 20}, 12, 6), kPi * (144 - 36)},
    };
    for (const Case& c : cases) {
        auto mask = app::art::RasterizeCoverage(c.path, 48, 48);
        // One percent covers curves built from straight pieces; the fixed 0.05 keeps the limit
        // workable for the sliver, whose area is only 6.
        EXPECT_NEAR(CoverageSum(mask), c.area, c.area * 0.01f + 0.05f) << c.what;
    }
}

TEST(Coverage, PartsOutsideTheCanvasAreCutOffWithoutDisturbingTheRest) {
    // A square hanging over every edge of the canvas fills the canvas exactly.
    auto mask = app::art::RasterizeCoverage(Path(Square(-5.5f, -3.25f, 30, 30)), 16, 12);
    // The square spans x -5.5 to 24.5 and y -3.25 to 26.75, so it covers every pixel of the 16 by
    // 12 canvas.
    ASSERT_EQ(mask.width, 16);
    ASSERT_EQ(mask.height, 12);
    for (float a : mask.alpha) ASSERT_NEAR(a, 1.0f, 1e-4f);
    // A triangle poking in from the left keeps the covered area of its visible part.
    auto poke = app::art::RasterizeCoverage(Path(Polyline{{-10, 0}, {10, 10}, {-10, 20}}), 32, 32);
    // The slanted sides cross x = 0 at y = 5 and y = 15, so the visible part has base 10 and
    // height 10, an area of 50.
    EXPECT_NEAR(CoverageSum(poke), 50.0f, 0.1f);  // the part right of x = 0: a triangle 10 by 20
}

TEST(Coverage, ShapesStayInsideTheirBounds) {
    const Path shapes[] = {
        Path(app::art::Circle({20.4f, 21.7f}, 9.3f)),
        Path(app::art::Star({24, 24}, 15, 6, 5, -kPi / 2)),
        Path(app::art::RoundedRect(5.5f, 7.25f, 30, 20, 8)),
        Path(app::art::Ellipse({24, 24}, 18, 6, 0.7f)),
        Path(Polyline{{3, 3}, {40, 10}, {12, 14}, {30, 40}}),  // concave
    };
    for (const Path& shape : shapes) {
        Painter painter(48, 48);
        painter.Fill(shape, Color::White());
        Image image = painter.ToImage();
        auto b = shape.GetBounds();
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                // The bounds are widened to whole pixels, since a border pixel may be partly
                // covered. For a left bound of 5.5, column 5 may hold paint and column 4 may not.
                bool outside = x + 1 <= std::floor(b.minX) || x >= std::ceil(b.maxX) ||
                               y + 1 <= std::floor(b.minY) || y >= std::ceil(b.maxY);
                if (outside) {
                    ASSERT_EQ(image.At(x, y).a, 0) << x << "," << y;
                }
            }
        }
    }
    // A stroke reaches half its width (plus the soft pixel) beyond its line, no further.
    Painter painter(48, 48);
    // Half the width is 3, so the stroke spans x 7 to 41 and y 7 to 33. The limits below allow one
    // more soft pixel on each side.
    painter.Stroke({{10, 10}, {38, 30}}, false, 6, Color::White());
    Image image = painter.ToImage();
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            if (x < 6 || x > 41 || y < 6 || y > 33) {
                ASSERT_EQ(image.At(x, y).a, 0) << x << "," << y;
            }
}

TEST(Coverage, AHoleCutsAndAUnionDoesNotDoubleUp) {
    Painter painter(32, 32);
    painter.Fill(app::art::Ring({16, 16}, 12, 6), Color::White());
    Image ring = painter.ToImage();
    EXPECT_EQ(ring.At(16, 16).a, 0) << "the hole stays clear";
    // This pixel's centre is 9.5 above the ring's centre, between the radii 6 and 12.
    EXPECT_EQ(ring.At(16, 6).a, 255);

    Painter overlap(32, 32);
    // The squares share the area from 10 to 16. Painted one after the other, half alpha would
    // build up to 0.5 + 0.5 * 0.5 = 0.75 there; as one path it stays 0.5.
    Path both(Square(4, 4, 12, 12));
    both.Add(Square(10, 10, 12, 12));
    overlap.Fill(both, Color{1, 1, 1, 0.5f});
    Image u = overlap.ToImage();
    EXPECT_NEAR(Alpha(u, 12, 12), 0.5f, 0.01f) << "the overlap is painted once";
    EXPECT_NEAR(Alpha(u, 5, 5), 0.5f, 0.01f);
}

// A width of 6 round y = 20 covers 17 to 23, so rows 17 to 22 are painted and rows 16 and 23 stay
// clear.
TEST(Stroke, HasTheRequestedWidthAndRoundEnds) {
    Painter painter(40, 40);
    painter.Stroke({{10, 20}, {30, 20}}, false, 6, Color::White());
    Image image = painter.ToImage();
    EXPECT_EQ(image.At(20, 18).a, 255);  // within 3 of the line
    EXPECT_EQ(image.At(20, 21).a, 255);
    EXPECT_EQ(image.At(20, 23).a, 0) << "the far edge is exactly 3 away";
    EXPECT_EQ(image.At(20, 16).a, 0);
    EXPECT_NEAR(Alpha(image, 20, 22), 1.0f, 0.01f);
    // Round caps reach 3 beyond the end along the line but not into the corner.
    EXPECT_GT(Alpha(image, 31, 20), 0.9f);
    // The pixel's centre lies 2.5 beyond the end and 2.5 to the side, about 3.54 away. That is
    // more than half a pixel past the radius of 3, so nothing is left of it.
    EXPECT_EQ(image.At(32, 17).a, 0);
}

// With a radius of 4 round the corner at (30, 30), the centre of pixel (32, 32) is about 3.54 away
// and inside, while that of (33, 33) is about 4.95 away and outside.
TEST(Stroke, ARightAngleJoinIsRoundAndSolid) {
    Painter painter(40, 40);
    painter.Stroke({{5, 30}, {30, 30}, {30, 5}}, false, 8, Color::White());
    Image image = painter.ToImage();
    EXPECT_EQ(image.At(30, 30).a, 255);
    EXPECT_GT(image.At(32, 32).a, 230) << "inside the round outer corner";
    EXPECT_EQ(image.At(33, 33).a, 0) << "a mitre would fill this, a round join does not";
}

// The stops sit on the centres of the first and last pixels, so these get the pure colours. Pixel
// 50 has its centre at 50.5, exactly half-way.
TEST(Gradient, LinearRunsFromFirstToLastColour) {
    Painter painter(101, 4);
    painter.Fill(Path(Square(0, 0, 101, 4)),
                 Paint::Linear({0.5f, 0}, {100.5f, 0}, Color{1, 0, 0, 1}, Color{0, 0, 1, 1}));
    Image image = painter.ToImage();
    EXPECT_EQ(image.At(0, 1).r, 255);
    EXPECT_EQ(image.At(100, 1).b, 255);
    EXPECT_NEAR(image.At(50, 1).r, 128, 2);
    EXPECT_NEAR(image.At(50, 1).b, 128, 2);
}

TEST(Gradient, FadingToTransparentKeepsTheColour) {
    // Premultiplied blending: half-way to a clear stop is the same colour at half alpha, not grey.
    Painter painter(101, 2);
    painter.Fill(Path(Square(0, 0, 101, 2)),
                 Paint::Linear({0.5f, 0}, {100.5f, 0}, Color{1, 0.5f, 0, 1}, Color{0, 0, 0, 0}));
    // Half-way, the premultiplied values are alpha 0.5, red 0.5 and green 0.25. Dividing by alpha
    // gives back red 1 and green 0.5, so only the alpha has faded.
    auto mid = painter.ToImage().At(50, 0);
    EXPECT_NEAR(mid.a, 128, 2);
    EXPECT_NEAR(mid.r, 255, 2);
    EXPECT_NEAR(mid.g, 128, 2);
}

// The gradient is centred on the middle of pixel (20, 20). Pixel (20, 0) is a full radius of 20
// away and so black, and (30, 20) is 10 away and so half grey.
TEST(Gradient, RadialIsBrightestAtTheCentre) {
    Painter painter(41, 41);
    painter.Fill(Path(Square(0, 0, 41, 41)),
                 Paint::Radial({20.5f, 20.5f}, 20, Color::White(), Color::Black()));
    Image image = painter.ToImage();
    EXPECT_GT(image.At(20, 20).r, 245);
    EXPECT_LT(image.At(20, 0).r, 10);
    EXPECT_NEAR(image.At(30, 20).r, 128, 8);
}

// A quarter of red over solid blue gives 0.25 * 255, about 64, in red and 0.75 * 255, about 191,
// in blue.
TEST(Compositing, SourceOverMixesByAlpha) {
    Painter painter(8, 8);
    painter.Fill(Path(Square(0, 0, 8, 8)), Color{0, 0, 1, 1});
    painter.Fill(Path(Square(0, 0, 8, 8)), Color{1, 0, 0, 0.25f});
    auto p = painter.ToImage().At(4, 4);
    EXPECT_EQ(p.a, 255);
    EXPECT_NEAR(p.r, 64, 1);
    EXPECT_NEAR(p.b, 191, 1);

    // Over a transparent pixel the colour stays as painted (straight alpha out).
    Painter clear(8, 8);
    clear.Fill(Path(Square(0, 0, 8, 8)), Color{0.2f, 0.4f, 0.6f, 0.5f});
    clear.Fill(Path(Square(0, 0, 8, 8)), Color{0.2f, 0.4f, 0.6f, 0.5f});
    auto q = clear.ToImage().At(4, 4);
    // Two coats at half alpha give 0.5 + 0.5 * 0.5 = 0.75, about 191, while red stays at 0.2 * 255
    // = 51. Premultiplied output would show about 38 instead.
    EXPECT_NEAR(q.a, 191, 1);
    EXPECT_NEAR(q.r, 51, 1);
    EXPECT_NEAR(q.b, 153, 1);
}

TEST(Compositing, DrawImageCopiesAtOneToOneAndBlendsWhenFaded) {
    Painter source(4, 4);
    // Only the two left columns are red; the clear right half shows that empty source pixels leave
    // the target alone.
    source.Fill(Path(Square(0, 0, 2, 4)), Color{1, 0, 0, 1});
    Image tile = source.ToImage();
    Painter target(10, 10);
    target.DrawImage(tile, 3, 5);
    Image out = target.ToImage();
    // With the tile at (3, 5), target (4, 8) is tile pixel (1, 3) and (5, 5) falls on the clear
    // column 2.
    EXPECT_EQ(out.At(3, 5), tile.At(0, 0));
    EXPECT_EQ(out.At(4, 8), tile.At(1, 3));
    EXPECT_EQ(out.At(5, 5).a, 0);
    EXPECT_EQ(out.At(2, 5).a, 0);

    Painter faded(10, 10);
    faded.DrawImage(tile, 0, 0, 1, 0.5f);
    EXPECT_NEAR(faded.ToImage().At(0, 0).a, 128, 1);

    Painter doubled(10, 10);
    // At twice the size the red half takes columns 0 to 3, so (1, 6) is red and (6, 2) lies in the
    // clear half.
    doubled.DrawImage(tile, 0, 0, 2);
    EXPECT_EQ(doubled.ToImage().At(1, 6).r, 255);
    EXPECT_EQ(doubled.ToImage().At(6, 2).a, 0);
}

TEST(Clip, PaintingShowsOnlyInsideTheClipUntilItIsPopped) {
    Painter painter(20, 20);
    painter.PushClip(Path(Square(0, 0, 10, 20)));
    painter.Fill(Path(Square(0, 0, 20, 20)), Color::White());
    painter.PopClip();
    // This band crosses x = 10, so red at (15, 17) can only appear if the clip no longer applies.
    painter.Fill(Path(Square(0, 15, 20, 5)), Color{1, 0, 0, 1});
    Image image = painter.ToImage();
    EXPECT_EQ(image.At(5, 5).a, 255);
    EXPECT_EQ(image.At(15, 5).a, 0);
    EXPECT_EQ(image.At(15, 17).r, 255) << "after the pop the whole canvas paints again";
}

TEST(Clip, NestedClipsIntersect) {
    Painter painter(20, 20);
    {
        // Both clips end with this block. Only their common part, x and y below 10, takes paint;
        // each of the two clear pixels checked lies inside just one clip.
        app::art::ClipScope left(painter, Path(Square(0, 0, 10, 20)));
        app::art::ClipScope top(painter, Path(Square(0, 0, 20, 10)));
        painter.Fill(Path(Square(0, 0, 20, 20)), Color::White());
    }
    Image image = painter.ToImage();
    EXPECT_EQ(image.At(5, 5).a, 255);
    EXPECT_EQ(image.At(15, 5).a, 0);
    EXPECT_EQ(image.At(5, 15).a, 0);
}

TEST(Shadow, IsSoftOffsetAndHasTheShapesWeight) {
    Painter painter(64, 64);
    // The shadow is moved by (4, 6), so its hard edges would run from 20 to 44 across and 22 to 46
    // down, with the middle at (32, 34).
    painter.DropShadow(Path(Square(16, 16, 24, 24)), 4, 6, 8, Color{0, 0, 0, 1});
    Image image = painter.ToImage();
    EXPECT_GT(image.At(32, 34).a, 250) << "solid in the middle of the moved shape";
    EXPECT_LT(image.At(20, 22).a, image.At(32, 34).a) << "faded towards the corner";
    EXPECT_GT(image.At(44, 34).a, 0) << "soft beyond the hard edge";
    // This pixel starts right at the hard edge, where a blur leaves a little under half.
    EXPECT_LT(image.At(44, 34).a, 128);
    // Blurring moves coverage about but keeps its total.
    auto hard = app::art::RasterizeCoverage(Path(Square(16, 16, 24, 24)), 64, 64, app::art::BlurReach(8));
    // Taken before the blur, which changes the mask in place.
    float before = CoverageSum(hard);
    app::art::BlurCoverage(hard, 8);
    EXPECT_NEAR(CoverageSum(hard), before, before * 0.01f);
}

TEST(Shadow, InnerShadowStaysInsideTheShapeOnTheFarSide) {
    Painter painter(40, 40);
    // The shape moved down by 4 leaves the band from y = 10 to 14 uncovered, and that band is what
    // darkens. The blur softens it but must not reach the bottom or leave the shape.
    painter.InnerShadow(Path(Square(10, 10, 20, 20)), 0, 4, 4, Color{0, 0, 0, 1});
    Image image = painter.ToImage();
    EXPECT_GT(image.At(20, 10).a, 100) << "dark along the top edge";
    EXPECT_EQ(image.At(20, 28).a, 0) << "clear at the bottom";
    EXPECT_EQ(image.At(20, 8).a, 0) << "nothing outside";
}

TEST(ShadeAlong, ReportsDistanceAlongAndSideOfTheLine) {
    Painter painter(60, 30);
    // Right half of the line red, left half blue; only below the line (its right-hand side).
    painter.ShadeAlong({{10, 10}, {50, 10}}, false, 6, [](float along, float across) {
        if (across < 0) return Color{0, 0, 0, 0};
        return along < 20 ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1};
    });
    Image image = painter.ToImage();
    // Pixel (15, 13) has its centre 5.5 along the line and 3.5 to its right, so it is blue. (45,
    // 13) is 35.5 along, past 20, and so red.
    EXPECT_EQ(image.At(15, 13).b, 255);
    EXPECT_EQ(image.At(45, 13).r, 255);
    EXPECT_EQ(image.At(30, 7).a, 0) << "above the line is the left-hand side";
    // The centre is 8.5 from the line, more than the reach of 6, so the callback's colour does not
    // show.
    EXPECT_EQ(image.At(30, 18).a, 0) << "beyond reach";
}

}  // namespace
