// Pictures of the shop and the popups: the discount tag, the free-car badge, the rays behind a
// newly unlocked car, the upgrade arrow and the postcard of the beach area.
#include <cmath>

#include "app/art/sketch.h"
#include "app/art/sprite_painters.h"

namespace app::art {
namespace {

// Outline of the upgrade arrow only; the other pictures here bring their own edge colours.
const Color kInk = Hex(0x23233A);

}  // namespace

// Built back to front: shadow, outline, body, hole, sheen. The outline is stroked before the fill,
// which then covers its inner half, so a 4-pixel line shows about 2 pixels. Margins are fixed
// pixels while the slanted end scales with the height: at h = 64 the tip is at (4, 30) and the
// slopes end at x = 32.
void PaintDiscountTag(Painter& p) {
    const float w = W(p), h = H(p);
    // A ribbon pointing left, with a punched hole.
    Polyline tag =
        RoundedPolygon({{4, h / 2 - 2}, {h / 2, 4}, {w - 6, 4}, {w - 6, h - 10}, {h / 2, h - 10}}, 8);
    p.DropShadow(Path(tag), 0, 3, 3, Color{0, 0, 0, 0.35f});
    p.StrokePath(Path(tag), 4, Hex(0x5E0A12));
    p.Fill(Path(tag), Paint::Linear({0, 4}, {0, h - 10}, Hex(0xFF6A5C), Hex(0xD21F2E)));
    // The hole is dark paint, not transparency. Its centre, h / 2 - 3, is midway between the tag's
    // top at 4 and its bottom at h - 10.
    p.Fill(Path(Circle({h / 2 - 4, h / 2 - 3}, 5)), Hex(0x5E0A12));
    // The sheen ends at x = w - 14, which is 8 pixels short of the tag's right edge.
    p.Fill(Path(RoundedRect(h / 2 + 4, 8, w - h / 2 - 18, (h - 18) * 0.4f, 6)), Color{1, 1, 1, 0.25f});
}

// Only the width is read, so the picture is meant for a square canvas; on a taller one the badge
// stays at the top.
void PaintBadgeAlert(Painter& p) {
    const float w = W(p);
    Point c{w / 2, w / 2};
    // The 5-pixel margin holds the outer 3 pixels of the white outline and leaves 2 for the
    // shadow's offset.
    float r = w / 2 - 5;
    p.DropShadow(Path(Circle(c, r)), 0, 2, 3, Color{0, 0, 0, 0.35f});
    p.StrokePath(Path(Circle(c, r)), 6, Color::White());
    p.Fill(Path(Circle(c, r)), Paint::Linear({0, c.y - r}, {0, c.y + r}, Hex(0xFF6A5C), Hex(0xD7192A)));
    // The exclamation mark.
    p.Fill(Path(RoundedRect(c.x - w * 0.07f, c.y - r * 0.62f, w * 0.14f, r * 0.8f, w * 0.06f)),
           Color::White());
    // The bar above ends at 0.18 r below the centre. With w = 64, r is 27, so the bar ends at
    // about 4.9 and the dot starts at about 7.0, leaving a gap of 2 pixels.
    p.Fill(Path(Circle({c.x, c.y + r * 0.45f}, w * 0.08f)), Color::White());
}

void PaintSunburst(Painter& p) {
    const float w = W(p);
    Point c{w / 2, w / 2};
    const int rays = 14;
    Path burst;
    for (int i = 0; i < rays; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / rays;
        // Half a ray's angle. Rays are 360 / 14 = 25.7 degrees apart and each is 45% of that wide,
        // about 11.6 degrees, so the gaps are slightly wider than the rays.
        float half = kPi / rays * 0.45f;
        burst.Add(Polyline{c, c + Point{std::cos(a - half), std::sin(a - half)} * (w * 0.5f),
                           c + Point{std::cos(a + half), std::sin(a + half)} * (w * 0.5f)});
    }
    // White, to be tinted; strongest at the centre, gone at the edge.
    p.Fill(burst,
           Paint::Radial(c, w * 0.5f,
                         {{0, Color{1, 1, 1, 1}}, {0.6f, Color{1, 1, 1, 0.5f}}, {1, Color{1, 1, 1, 0}}}));
    // A soft disc over the middle hides the point where the thin ends of the rays meet.
    p.SoftFill(Path(Circle(c, w * 0.2f)), w * 0.12f, Color{1, 1, 1, 0.8f});
}

void PaintArrowUpgrade(Painter& p) {
    // Coordinates are in a 96-unit square, so k is 1 on a canvas 96 pixels wide. The arrow is
    // symmetric about y = 48, and the height of the canvas is not read.
    const float k = W(p) / 96.0f;
    Polyline arrow = RoundedPolygon({{10 * k, 36 * k},
                                     {50 * k, 36 * k},
                                     {50 * k, 18 * k},
                                     {88 * k, 48 * k},
                                     {50 * k, 78 * k},
                                     {50 * k, 60 * k},
                                     {10 * k, 60 * k}},
                                    4 * k);
    p.DropShadow(Path(arrow), 0, 3 * k, 4 * k, Color{0, 0, 0, 0.3f});
    p.StrokePath(Path(arrow), 7 * k, kInk);
    p.Fill(Path(arrow), Paint::Linear({0, 18 * k}, {0, 78 * k}, Hex(0x8FF07A), Hex(0x2FA83C)));
    // The sheen covers y 39 to 47, inside the upper half of the shaft, which runs from 36 to 60.
    p.Fill(Path(RoundedRect(14 * k, 39 * k, 36 * k, 8 * k, 4 * k)), Color{1, 1, 1, 0.45f});
}

// Paints the card, then the scene inside a clip, then the picture's edge and the stamp on top. The
// horizon and the sand's crest follow the picture's size, but the clouds, the glitter and much of
// the palm use fixed pixel offsets, so another canvas size shifts them against each other.
void PaintPostcardParadise(Painter& p) {
    const float w = W(p), h = H(p);
    const float border = 14, margin = 10;
    Path card(RoundedRect(margin, margin, w - 2 * margin, h - 2 * margin - 6, 12));
    p.DropShadow(card, 2, 5, 6, Color{0, 0, 0, 0.4f});
    p.Fill(card, Hex(0xFFFBF0));
    p.StrokePath(card, 3, Hex(0xC9B99A));
    // The extra 6 matches the strip left free under the card for its shadow, so the white border
    // is 14 pixels wide on all four sides.
    const float x0 = margin + border, y0 = margin + border, x1 = w - margin - border,
                y1 = h - margin - 6 - border;
    Path picture(RoundedRect(x0, y0, x1 - x0, y1 - y0, 6));
    {
        // The sea, the sand and possibly the leaves reach past the picture, and this clip trims
        // them. It ends with the block, before the edge and the stamp are painted.
        ClipScope clip(p, picture);
        const float horizon = y0 + (y1 - y0) * 0.52f;
        // The gradient finishes at the horizon although the whole picture is filled; the sea
        // covers the rest.
        p.Fill(picture, Paint::Linear({0, y0}, {0, horizon}, Hex(0x4FB6F0), Hex(0xBFE9FF)));
        // The sun low over the sea, and a couple of clouds.
        Point sun{x0 + (x1 - x0) * 0.72f, horizon - (y1 - y0) * 0.18f};
        p.SoftFill(Path(Circle(sun, 46)), 30, Color{1, 0.95f, 0.6f, 0.7f});
        p.Fill(Path(Circle(sun, 26)), Paint::Radial(sun, 26, Hex(0xFFF6B0), Hex(0xFFC83A)));
        for (Point cloud : {Point{x0 + 70, y0 + 34}, Point{x0 + 190, y0 + 22}}) {
            // The three ellipses share one path and one fill, so the translucent white is not laid
            // twice where they overlap.
            Path puff(Ellipse(cloud, 34, 11));
            puff.Add(Ellipse(cloud + Point{-14, -8}, 16, 12));
            puff.Add(Ellipse(cloud + Point{10, -10}, 18, 13));
            p.Fill(puff, Color{1, 1, 1, 0.9f});
        }
        // The sea with its glitter, then the sand bay in front.
        p.Fill(Path(RoundedRect(x0 - 4, horizon, x1 - x0 + 8, y1 - horizon + 4, 0)),
               Paint::Linear({0, horizon}, {0, y1}, Hex(0x1E9BD8), Hex(0x0E5E9E)));
        // Glints get narrower towards the viewer, from 26 pixels down to 16, while x cycles
        // through three offsets to break up the column.
        for (int i = 0; i < 6; ++i) {
            float y = horizon + 8 + static_cast<float>(i) * 9;
            float x = sun.x - 30 + static_cast<float>(i % 3) * 14;
            p.Fill(Path(RoundedRect(x, y, 26 - static_cast<float>(i) * 2, 3, 1.5f)),
                   Color{1, 1, 0.85f, 0.7f});
        }
        // The last four points lie beyond the right, lower and left edges, so the curve's rounded
        // corners fall outside the clip and only the wavy crest shows.
        Path sand(CatmullRom({{x0 - 10, y1 - 44},
                              {x0 + (x1 - x0) * 0.3f, y1 - 62},
                              {x0 + (x1 - x0) * 0.62f, y1 - 34},
                              {x1 + 10, y1 - 28},
                              {x1 + 10, y1 + 10},
                              {x0 - 10, y1 + 10}},
                             true, 12));
        p.Fill(sand, Paint::Linear({0, y1 - 62}, {0, y1}, Hex(0xFFE7A8), Hex(0xE8C074)));
        // A palm leaning over the bay.
        Point foot{x0 + 62, y1 - 40};
        Point top{x0 + 96, y0 + 70};
        p.Stroke(CatmullRom({foot, {x0 + 70, y1 - 90}, {x0 + 86, y0 + 110}, top}, false, 10), false, 11,
                 Hex(0x8A5A2B));
        for (int i = 0; i < 6; ++i) {
            // Spreads six leaves over the upper half circle, from about -179 degrees (left) to -1
            // degree (right).
            float a = -kPi / 2 + (static_cast<float>(i) - 2.5f) * 0.62f;
            // The 0.35 pulls every tip down: the outermost tips hang about 21 pixels below the
            // crown, while the middle two rise about 11 above it. `mid` is lifted by 8, so each
            // leaf arches before it droops.
            Point tip = top + Point{std::cos(a), std::sin(a) * 0.55f + 0.35f} * 62;
            Point mid = top + Point{std::cos(a) * 34, std::sin(a) * 34 * 0.55f - 8};
            p.Stroke(CatmullRom({top, mid, tip}, false, 10), false, 9, Hex(0x2E9E46));
        }
        p.Fill(Path(Circle(top + Point{-4, 8}, 6)), Hex(0x6B4420));
        p.Fill(Path(Circle(top + Point{6, 9}, 6)), Hex(0x6B4420));
    }
    // Stroked after the clip has ended, otherwise the outer half of the line would be cut away.
    p.StrokePath(picture, 2, Color{0, 0, 0, 0.25f});
    // A stamp in the corner.
    Path stamp(RoundedRect(x1 - 52, y0 + 10, 42, 50, 3));
    p.Fill(stamp, Color::White());
    p.StrokePath(stamp, 2, Hex(0xE0565B));
    p.Fill(Path(Circle({x1 - 31, y0 + 35}, 12)), Hex(0xFFB347));
}

}  // namespace app::art
