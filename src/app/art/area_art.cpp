// Pictures of the areas and their screens: the area badges on the area row and the loading screen,
// the notification badge, the doubler's multiplier badges, the splash emblem, and the second
// area's own currency pill, paved bay and star badge; the level-up popup's reward icons.
#include <cmath>

#include "app/art/car_art.h"
#include "app/art/car_look.h"
#include "app/art/sketch.h"
#include "app/art/sprite_painters.h"

namespace app::art {
namespace {

const Color kInk = Hex(0x23233A);

// Design units (0..96) to pixels.

Paint Vertical(const Grid& g, float top, float bottom, Color a, Color b) {
    // Both heights are design units put through the grid, so a ramp keeps its place against shapes
    // drawn with g at whatever size the painter has.
    return Paint::Linear(g(0, top), g(0, bottom), a, b);
}

// A round badge with a landscape inside: sky, ground, a winding road.
void Landscape(Painter& p, Color skyTop, Color skyBottom, Color ground, Color groundDark,
               const std::function<void(const Grid&)>& scenery) {
    Grid g(p);
    Path disc(Circle(g(48, 48), g(42)));
    p.DropShadow(disc, 0, g(3), g(4), Color{0, 0, 0, 0.35f});
    // The outline goes down before the fills, which then cover the part of the stroke that falls
    // inside the disc and leave the outer part as the rim.
    p.StrokePath(disc, g(7), kInk);
    {
        // The clip lasts until the end of this block. Sky, scenery, hill and road may therefore
        // overshoot the disc, while the pale rim stroked after the block is left whole.
        ClipScope clip(p, disc);
        p.Fill(disc, Vertical(g, 6, 60, skyTop, skyBottom));
        // Scenery sits between sky and hill, so the hill hides the foot of whatever stands on it.
        // The cactus trunk reaches down to y = 62, for example, while the crest at x = 24 is at
        // about 50.
        scenery(g);
        Path hill(g.Poly({{0, 58}, {22, 50}, {46, 56}, {70, 46}, {96, 54}, {96, 96}, {0, 96}}));
        p.Fill(hill, Vertical(g, 46, 96, ground, groundDark));
        // The road starts at y = 100, below the disc, so its cut end is clipped away, and it stops
        // at y = 58, a little under the crest.
        Polyline road = CatmullRom(g.Poly({{30, 100}, {40, 80}, {58, 68}, {52, 58}}), false, 12);
        p.Stroke(road, false, g(13), Hex(0x4B505B));
        p.Stroke(road, false, g(2), Color{1, 1, 1, 0.8f});
    }
    p.StrokePath(disc, g(3), Color{1, 1, 1, 0.35f});
}

// Digits and the times sign drawn as strokes on the multiplier badges, in a 0..1 box.
Polyline Glyph(char c, Point at, float size) {
    // Each glyph is one unbroken pen stroke, so a single Stroke call draws it. The 4 goes up its
    // stem, down the slant to the left and back along the crossbar. A character without a case
    // gives an empty polyline.
    auto pt = [&](float x, float y) { return Point{at.x + x * size, at.y + y * size}; };
    switch (c) {
        case '2':
            return {pt(0.1f, 0.25f),  pt(0.3f, 0.02f), pt(0.7f, 0.02f),
                    pt(0.88f, 0.25f), pt(0.1f, 0.98f), pt(0.92f, 0.98f)};
        case '4':
            return {pt(0.72f, 0.98f), pt(0.72f, 0.02f), pt(0.05f, 0.7f), pt(0.95f, 0.7f)};
        default:
            return {};
    }
}

void MultiplierBadge(Painter& p, char digit) {
    Path pill(RoundedRect(4, 4, W(p) - 8, H(p) - 10, (H(p) - 10) / 2));
    p.DropShadow(pill, 0, 3, 3, Color{0, 0, 0, 0.35f});
    p.StrokePath(pill, 5, Hex(0x7A3A00));
    p.Fill(pill, Paint::Linear({0, 4}, {0, H(p) - 6}, Hex(0xFFF07A), Hex(0xFFA51F)));
    // With a height of 60 the digit box is 30 tall and starts at 12, so its middle is at 27, two
    // pixels above the pill's own middle at 29.
    const float size = H(p) * 0.5f;
    const float top = (H(p) - 6 - size) / 2;
    // The times sign, then the digit.
    const float x0 = W(p) * 0.2f;
    const float s = size * 0.55f, y0 = top + size * 0.3f;
    // Two passes over the same strokes: a broad brown one for the outline, then a narrow white
    // one. Both strokes of the times sign and the digit are finished in brown before any white
    // goes down, so no dark edge crosses a white stroke where lines meet. For a size of 30 the
    // widths are 9 and 5.1, and the threshold of 6 tells the passes apart.
    for (float width : {size * 0.3f, size * 0.17f}) {
        Color c = width > size * 0.2f ? Hex(0x7A3A00) : Color::White();
        p.Stroke({{x0, y0}, {x0 + s, y0 + s}}, false, width, c);
        p.Stroke({{x0 + s, y0}, {x0, y0 + s}}, false, width, c);
        p.Stroke(Glyph(digit, {W(p) * 0.5f, top}, size), false, width, c);
    }
}

void Flag(Painter& p, const Grid& g) {
    p.Stroke(g.Poly({{24, 90}, {24, 8}}), false, g(10), kInk);
    p.Stroke(g.Poly({{24, 90}, {24, 8}}), false, g(5), Hex(0xC9D0DA));
    Path cloth(g.Poly({{26, 10}, {84, 14}, {84, 52}, {26, 48}}));
    p.StrokePath(cloth, g(6), kInk);
    p.Fill(cloth, Color::White());
    ClipScope clip(p, cloth);
    // The cells cover x 26 to 86 and y 10 to 52, the whole box around the slanted cloth, and the
    // clip cuts them to its edges. Even sums of row and column are inked and the rest stay white.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col)
            if ((row + col) % 2 == 0)
                p.Fill(Path(RoundedRect(g(26 + col * 10.0f), g(10 + row * 10.5f), g(10), g(10.5f), 0)), kInk);
}

}  // namespace

// Area 0 has its own picture; every other number, negative ones included, gets the desert.
void PaintAreaIcon(Painter& p, int area) {
    if (area == 0) {
        // Green hills under a blue sky: the first area.
        Landscape(p, Hex(0x7FD1FF), Hex(0xD8F2FF), Hex(0x6CCB5F), Hex(0x2F8A3E), [&p](const Grid& g) {
            p.Fill(Path(Circle(g(70, 24), g(9))), Hex(0xFFE27A));
            p.Fill(Path(Ellipse(g(30, 26), g(12), g(5))), Color{1, 1, 1, 0.9f});
        });
    } else {
        // Dunes, a low sun and a cactus: the desert area.
        Landscape(p, Hex(0xFFB36B), Hex(0xFFE4A8), Hex(0xE9C27A), Hex(0xB9853E), [&p](const Grid& g) {
            p.SoftFill(Path(Circle(g(60, 40), g(16))), g(4), Hex(0xFF7A3D), 0.9f);
            Polyline trunk = g.Poly({{24, 62}, {24, 30}});
            p.Stroke(trunk, false, g(10), Hex(0x2E7D4A));
            p.Stroke(g.Poly({{24, 46}, {15, 46}, {15, 36}}), false, g(6), Hex(0x2E7D4A));
            p.Stroke(g.Poly({{24, 42}, {32, 42}, {32, 32}}), false, g(6), Hex(0x2E7D4A));
        });
    }
}

void PaintBadgeDot(Painter& p) {
    Point c{W(p) / 2, H(p) / 2};
    // The radius comes from the width alone, and the 4 pixels left over give the shadow room.
    float r = W(p) / 2 - 4;
    p.DropShadow(Path(Circle(c, r)), 0, 2, 3, Color{0, 0, 0, 0.4f});
    p.Fill(Path(Circle(c, r)), Color::White());
    // Three pixels smaller than the white disc beneath, which leaves a white ring. The bar and dot
    // that follow make an exclamation mark, sized by the radius.
    p.Fill(Path(Circle(c, r - 3)), Paint::Linear({0, c.y - r}, {0, c.y + r}, Hex(0xFF5A5A), Hex(0xD81E2E)));
    p.Stroke({{c.x, c.y - r * 0.5f}, {c.x, c.y + r * 0.12f}}, false, r * 0.28f, Color::White());
    p.Fill(Path(Circle({c.x, c.y + r * 0.45f}, r * 0.15f)), Color::White());
}

void PaintMultiplierBadge(Painter& p, int times) {
    // Any multiplier other than 4 is shown as 2.
    MultiplierBadge(p, times == 4 ? '4' : '2');
}

void PaintSplashArt(Painter& p) {
    // A trophy stage: a glowing disc, a golden ring, the best car in front, stars around.
    Point c{W(p) / 2, H(p) * 0.46f};
    float r = W(p) * 0.42f;
    p.SoftFill(Path(Circle(c, r * 1.05f)), 30, Hex(0x4FB8FF), 0.35f);
    p.Fill(Path(Circle(c, r)), Paint::Radial(c, r, Hex(0x3A4C9A), Hex(0x1C2450)));
    p.StrokePath(Path(Circle(c, r)), 14, Hex(0xFFC93A));
    p.StrokePath(Path(Circle(c, r - 12)), 3, Color{1, 1, 1, 0.35f});
    for (int i = 0; i < 7; ++i) {
        // Angles run from -0.9 pi to -0.1 pi in seven even steps. As y grows downwards, negative
        // angles lie above the centre, so the stars form an arch whose fourth, at -pi/2, is at the
        // very top.
        float a = -kPi * 0.9f + kPi * 0.8f * static_cast<float>(i) / 6;
        Point s{c.x + std::cos(a) * r * 0.78f, c.y + std::sin(a) * r * 0.78f};
        p.Fill(Path(RoundedPolygon(Star(s, r * 0.07f, r * 0.03f, 5, -kPi / 2), 1)), Hex(0xFFE27A));
    }
    // The car painter expects a canvas of its own fixed size, so the car is painted apart and then
    // scaled in. On a splash 500 wide the scale is 400 / 200 = 2.
    Painter car(kCarIsoWidth, kCarIsoHeight);
    PaintCarIso(car, LookOfLevel(24));
    float scale = W(p) * 0.8f / static_cast<float>(kCarIsoWidth);
    p.DrawImage(car.ToImage(), c.x - kCarIsoWidth * scale / 2, c.y - kCarIsoHeight * scale * 0.45f, scale);
}

void PaintCurrencyBgWarm(Painter& p) {
    Path pill(RoundedRect(4, 6, W(p) - 8, H(p) - 12, (H(p) - 12) / 2));
    p.Fill(pill, Color{0.36f, 0.19f, 0.05f, 0.62f});
    p.InnerShadow(pill, 0, 3, 4, Color{0, 0, 0, 0.45f});
    p.StrokePath(pill, 2.5f, Color{1, 0.82f, 0.45f, 0.55f});
}

void PaintSpotPaved(Painter& p) {
    // Pale paving stones with yellow bay corners; meant to be tinted with the area's colour.
    Path tile(RoundedRect(10, 10, W(p) - 20, H(p) - 20, 24));
    p.DropShadow(tile, 0, 5, 8, Color{0, 0, 0, 0.3f});
    p.Fill(tile, Paint::Linear({0, 10}, {0, H(p) - 10}, Hex(0xC9C3B6), Hex(0xA9A193)));
    {
        ClipScope clip(p, tile);
        for (float y = 10; y < H(p); y += 28)
            p.Stroke({{0, y}, {W(p), y}}, false, 2, Color{0.3f, 0.25f, 0.2f, 0.25f});
        // Odd rows start half a stone further on: joints fall at x = 0, 40, 80 in row 0 and at 20,
        // 60, 100 in row 1. The row counter shares the float declaration with y, hence the cast
        // before the remainder.
        for (float y = 10, row = 0; y < H(p); y += 28, ++row)
            for (float x = (static_cast<int>(row) % 2) * 20.0f; x < W(p); x += 40)
                p.Stroke({{x, y}, {x, y + 28}}, false, 2, Color{0.3f, 0.25f, 0.2f, 0.25f});
    }
    p.InnerShadow(tile, 0, 4, 6, Color{0, 0, 0, 0.25f});
    const float m = 24, len = 30;
    for (float sx : {0.0f, 1.0f})
        for (float sy : {0.0f, 1.0f}) {
            // Zero picks the left or top corner and one the right or bottom, and the arms point
            // back towards the middle. With a width of 200 the right corner is at x = 176 and its
            // arm reaches back to 146.
            float x = sx ? W(p) - m : m, y = sy ? H(p) - m : m;
            float dx = sx ? -len : len, dy = sy ? -len : len;
            p.Stroke({{x + dx, y}, {x, y}, {x, y + dy}}, false, 6, Hex(0xFFC928, 0.9f));
        }
}

void PaintLevelBadgeStar(Painter& p) {
    // Greys only, like the round badge, so it takes the badge's tint.
    Point c{W(p) / 2, H(p) / 2 + 1};
    float r = W(p) / 2 - 3;
    Polyline star = RoundedPolygon(Star(c, r, r * 0.62f, 8, -kPi / 2), 3);
    p.DropShadow(Path(star), 0, 2, 3, Color{0, 0, 0, 0.4f});
    p.Fill(Path(star), Hex(0x2A2D38));
    // The star is built again with a radius 4 smaller instead of being stroked, so the dark star
    // below shows as a rim around the light one.
    Polyline inner = RoundedPolygon(Star(c, r - 4, (r - 4) * 0.62f, 8, -kPi / 2), 3);
    p.Fill(Path(inner), Paint::Linear({0, c.y - r}, {0, c.y + r}, Color::White(), Hex(0xC9CED8)));
    p.Fill(Path(Ellipse({c.x, c.y - r * 0.4f}, r * 0.5f, r * 0.25f)), Color{1, 1, 1, 0.45f});
}

void PaintIconRacePlace(Painter& p) {
    Grid g(p);
    Flag(p, g);
}

void PaintIconParkingPlace(Painter& p) {
    Grid g(p);
    // A blue parking sign with a white P.
    Path sign(RoundedRect(g(14), g(6), g(68), g(68), g(14)));
    p.DropShadow(sign, 0, g(3), g(4), Color{0, 0, 0, 0.3f});
    p.StrokePath(sign, g(6), kInk);
    p.Fill(sign, Vertical(g, 8, 80, Hex(0x4F9BFF), Hex(0x1F5FD0)));
    p.StrokePath(Path(RoundedRect(g(20), g(12), g(56), g(56), g(10))), g(3), Color::White());
    // The half circle runs from (49, 21) through (60, 32) to (49, 43). Set between the stem and
    // the closing point at (39, 43), it lets the whole P be one stroke.
    Polyline bowl = Arc(g(49, 32), g(11), -kPi / 2, kPi / 2);
    Polyline letter = {g(39, 58), g(39, 21)};
    letter.insert(letter.end(), bowl.begin(), bowl.end());
    letter.push_back(g(39, 43));
    p.Stroke(letter, false, g(9), Color::White());
    p.Stroke(g.Poly({{48, 76}, {48, 86}}), false, g(7), kInk);
}

}  // namespace app::art
