// Icons: bold shapes with a dark outline and a soft highlight, readable at button size on any
// background. All are drawn in a 96-unit square scaled to the painter.
#include <cmath>

#include "app/art/sketch.h"
#include "app/art/sprite_painters.h"

namespace app::art {
namespace {

const Color kInk = Hex(0x23233A);  // outline of every icon

// Design units (0..96) to pixels.

// Fill with an outline behind it, the usual icon recipe.
void Inked(Painter& p, const Path& path, const Paint& paint, float ink) {
    // The stroke is centred on the contour and the fill then covers its inner half, so only about
    // half of `ink` shows: g(6) leaves an outline of roughly 3 units. An opaque paint is needed,
    // or the hidden half would shine through.
    p.StrokePath(path, ink, kInk);
    p.Fill(path, paint);
}

// Both ends share x = 0, so the colour changes with height only. Callers pass the shape's own top
// and bottom; beyond them the end colours simply continue.
Paint Vertical(const Grid& g, float top, float bottom, Color a, Color b) {
    return Paint::Linear(g(0, top), g(0, bottom), a, b);
}

// A translucent white ellipse, called last or nearly so, because anything painted afterwards would
// cover it.
void Shine(Painter& p, const Grid& g, float x, float y, float rx, float ry, float angle = -0.6f) {
    p.Fill(Path(Ellipse(g(x, y), g(rx), g(ry), angle)), Color{1, 1, 1, 0.55f});
}

}  // namespace

void PaintIconCoin(Painter& p) {
    Grid g(p);
    Point c = g(48, 48);
    p.DropShadow(Path(Circle(c, g(38))), 0, g(3), g(4), Color{0, 0, 0, 0.3f});
    // Radius 38 plus half of the 6-unit stroke reaches 41, so the rim spans 7 to 89 and leaves
    // room in the 96-unit square for the shadow below.
    Inked(p, Path(Circle(c, g(38))), Vertical(g, 10, 86, Hex(0xFFD75A), Hex(0xE08A12)), g(6));
    // The gradient runs dark to light, the reverse of the rim's, which makes the inner face look
    // sunken.
    p.Fill(Path(Circle(c, g(29))), Vertical(g, 19, 77, Hex(0xF2A524), Hex(0xFFD24A)));
    p.StrokePath(Path(Circle(c, g(29))), g(2), Hex(0xB8660A));
    Polyline star = RoundedPolygon(Star(c + g(0, 1), g(18), g(8), 5, -kPi / 2), g(1.5f));
    // The same star in brown, 2 units lower, goes first; what sticks out under the bright star
    // reads as its thickness.
    p.Fill(Path(star).Translated(0, g(2)), Hex(0xB8660A));
    p.Fill(Path(star), Vertical(g, 30, 66, Hex(0xFFF2A8), Hex(0xFFC93A)));
    Shine(p, g, 33, 28, 9, 5);
}

void PaintIconShop(Painter& p) {
    Grid g(p);
    // A shopping cart: handle, basket, wheels.
    p.Stroke(g.Poly({{8, 18}, {20, 18}, {28, 62}, {76, 62}}), false, g(13), kInk);
    Path basket(RoundedPolygon(g.Poly({{22, 28}, {86, 28}, {78, 54}, {28, 54}}), g(4)));
    Inked(p, basket, Vertical(g, 28, 54, Hex(0x6FD0FF), Hex(0x2A86E0)), g(7));
    // Retraces the line inked before the basket: 6 units of metal on 13 of ink leave 3.5 dark
    // units on each side. Coming after the basket, the metal runs in front of it.
    p.Stroke(g.Poly({{8, 18}, {20, 18}, {28, 62}, {76, 62}}), false, g(6), Hex(0xDCE3EE));
    for (float x : {40.0f, 54.0f, 68.0f})
        p.Stroke(g.Poly({{x, 33}, {x - 1, 49}}), false, g(3), Color{1, 1, 1, 0.6f});
    for (float x : {34.0f, 70.0f}) {
        Inked(p, Path(Circle(g(x, 76), g(8))), Hex(0x3A3F4C), g(5));
        p.Fill(Path(Circle(g(x, 76), g(3))), Hex(0xC9D0DA));
    }
}

void PaintIconSell(Painter& p) {
    Grid g(p);
    // A price tag with a coin on it.
    Polyline tag = RoundedPolygon(g.Poly({{46, 8}, {86, 8}, {86, 48}, {46, 88}, {8, 50}}), g(7));
    p.DropShadow(Path(tag), 0, g(3), g(4), Color{0, 0, 0, 0.3f});
    Inked(p, Path(tag), Vertical(g, 8, 88, Hex(0x86E86A), Hex(0x2FA83C)), g(6));
    // The eyelet is two painted discs, not a real hole, so the background does not show through
    // it.
    p.Fill(Path(Circle(g(72, 22), g(6))), kInk);
    p.Fill(Path(Circle(g(72, 22), g(3))), Hex(0x5B8A4F));
    Point c = g(45, 52);
    Inked(p, Path(Circle(c, g(16))), Vertical(g, 36, 68, Hex(0xFFD75A), Hex(0xE08A12)), g(4));
    p.Fill(Path(RoundedPolygon(Star(c, g(8), g(3.5f), 5, -kPi / 2), g(1))), Hex(0xFFF2A8));
    Shine(p, g, 38, 22, 8, 4, -0.8f);
}

void PaintIconSpeed(Painter& p) {
    Grid g(p);
    Polyline bolt = RoundedPolygon(g.Poly({{58, 4}, {20, 54}, {44, 54}, {36, 92}, {78, 38}, {52, 38}}), g(2));
    // The glow is a blurred copy of the bolt and has to be painted before it, or it would wash
    // over the outline.
    p.SoftFill(Path(bolt), g(8), Hex(0xFFE27A), 0.7f);
    Inked(p, Path(bolt), Vertical(g, 4, 92, Hex(0xFFF38A), Hex(0xFF9A1A)), g(7));
    Shine(p, g, 46, 24, 6, 3, -1.0f);
}

void PaintIconVideo(Painter& p) {
    Grid g(p);
    // A strip of film with a play mark: "watch a video".
    Path film(RoundedRect(g(8), g(16), g(80), g(64), g(12)));
    p.DropShadow(film, 0, g(3), g(4), Color{0, 0, 0, 0.3f});
    Inked(p, film, Vertical(g, 16, 80, Hex(0xB57CFF), Hex(0x6A35D8)), g(6));
    for (float x : {16.0f, 72.0f})
        for (float y = 24; y < 76; y += 13)
            p.Fill(Path(RoundedRect(g(x), g(y), g(8), g(7), g(2))), Hex(0x2C1660));
    Path play(RoundedPolygon(g.Poly({{40, 34}, {62, 48}, {40, 62}}), g(3)));
    p.Fill(play.Translated(0, g(2)), Color{0.15f, 0.05f, 0.35f, 0.5f});
    p.Fill(play, Color::White());
    // The clip lasts until the function returns, so it comes after the outline, whose outer half
    // lies beyond the film and would be cut off.
    ClipScope clip(p, film);
    p.Fill(Path(RoundedRect(g(26), g(20), g(44), g(14), g(6))), Color{1, 1, 1, 0.22f});
}

void PaintIconRecall(Painter& p) {
    Grid g(p);
    // A U-turn arrow: the car comes back.
    Polyline arc = Arc(g(48, 50), g(24), kPi * 0.95f, kPi * 2.15f);
    // A triangle pointing down: the middle of its base is (23, 40) and its tip is at y = 62.
    Polyline head = RoundedPolygon(g.Poly({{8, 40}, {38, 40}, {23, 62}}), g(2));
    Point start = arc.front();
    // Moves the base's middle onto the start of the arc, then 2 units lower. The arc starts at
    // about (24.3, 53.8), so the tip ends near y = 78. Changing the triangle's points means
    // changing the 23 and 40 here too.
    head = Translated(head, start.x - g(23), start.y - g(40) + g(2));
    // Both ink strokes come before both blue ones; finishing the shaft first would leave a dark
    // line where the head joins it.
    p.Stroke(arc, false, g(22), kInk);
    p.StrokePath(Path(head), g(7), kInk);
    p.Stroke(arc, false, g(13), Hex(0x4FB8FF));
    p.Fill(Path(head), Hex(0x4FB8FF));
    p.Stroke(Arc(g(48, 50), g(26), kPi * 1.25f, kPi * 1.7f), false, g(3), Color{1, 1, 1, 0.6f});
}

void PaintIconLock(Painter& p) {
    Grid g(p);
    Polyline shackle = Arc(g(48, 40), g(18), kPi, 2 * kPi);
    // The half circle ends at (30, 40) and (66, 40). These extra points carry the legs down to y =
    // 52, behind the body that starts at 40 and is painted later, so the round stroke ends stay
    // hidden.
    Polyline full = {g(30, 52)};
    full.insert(full.end(), shackle.begin(), shackle.end());
    full.push_back(g(66, 52));
    p.Stroke(full, false, g(17), kInk);
    p.Stroke(full, false, g(9), Hex(0xC9D0DA));
    Path body(RoundedRect(g(18), g(40), g(60), g(48), g(10)));
    Inked(p, body, Vertical(g, 40, 88, Hex(0xFFD75A), Hex(0xE08A12)), g(6));
    p.Fill(Path(Circle(g(48, 60), g(7))), kInk);
    p.Fill(Path(RoundedRect(g(45), g(60), g(6), g(16), g(3))), kInk);
    Shine(p, g, 30, 48, 7, 3, -0.3f);
}

void PaintIconGift(Painter& p) {
    Grid g(p);
    Color paper = Hex(0xE9435A), ribbon = Hex(0xFFD34D);
    Path box(RoundedRect(g(16), g(40), g(64), g(46), g(6)));
    Path lid(RoundedRect(g(10), g(28), g(76), g(18), g(6)));
    // The two loops sit at x = 35 and x = 61 with mirrored tilt. They are painted before the lid
    // so that it covers their lower edges.
    for (float side : {-1.0f, 1.0f}) {
        Polyline loop = Ellipse(g(48 + side * 13, 20), g(13), g(9), side * -0.5f);
        Inked(p, Path(loop), ribbon, g(6));
        p.Fill(Path(Ellipse(g(48 + side * 13, 20), g(5), g(3), side * -0.5f)), Darker(ribbon, 0.35f));
    }
    // The box goes before the lid, which overlaps it by 6 units (40 to 46) and hides its top edge.
    Inked(p, box, Vertical(g, 40, 86, Lighter(paper, 0.1f), Darker(paper, 0.2f)), g(6));
    Inked(p, lid, Vertical(g, 28, 46, Lighter(paper, 0.25f), paper), g(6));
    p.Fill(Path(RoundedRect(g(41), g(28), g(14), g(58), 0)), ribbon);
    p.Fill(Path(Circle(g(48, 24), g(6))), Lighter(ribbon, 0.2f));
    // Stroked after the fill, unlike in Inked, so the full 3 units of ink stay visible around the
    // knot.
    p.StrokePath(Path(Circle(g(48, 24), g(6))), g(3), kInk);
    Shine(p, g, 24, 33, 6, 2.5f, -0.2f);
}

void PaintIconSettings(Painter& p) {
    Grid g(p);
    Point c = g(48, 48);
    // Gear: a star with flat teeth, rounded, and a hole.
    Polyline teeth;
    const int n = 8;
    // Each tooth adds two tip points at radius 40 and two valley points at radius 30. Teeth are
    // 2π/8 = 0.785 apart, so the next one begins at 0.785 - 0.2 = 0.585, just past the last valley
    // point at 0.57. With nine teeth it would begin at 0.498 and the contour would fold back on
    // itself, so the offsets depend on `n`.
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / n;
        for (auto [da, r] : {std::pair{-0.2f, 40.0f}, std::pair{0.2f, 40.0f}, std::pair{0.28f, 30.0f},
                             std::pair{0.57f, 30.0f}}) {
            float t = a + da;
            teeth.push_back({c.x + g(r) * std::cos(t), c.y + g(r) * std::sin(t)});
        }
    }
    Path gear(RoundedPolygon(teeth, g(2.5f)));
    // Added before the shadow and the fill, so that both leave the centre open.
    gear.AddHole(Circle(c, g(12)));
    p.DropShadow(gear, 0, g(3), g(4), Color{0, 0, 0, 0.3f});
    Inked(p, gear, Vertical(g, 8, 88, Hex(0xE6EAF0), Hex(0x8C95A3)), g(6));
    p.StrokePath(Path(Circle(c, g(12))), g(3), kInk);
    p.Stroke(Arc(c, g(22), kPi * 1.1f, kPi * 1.5f), false, g(3), Color{1, 1, 1, 0.7f});
}

void PaintIconClose(Painter& p) {
    Grid g(p);
    Point c = g(48, 48);
    p.DropShadow(Path(Circle(c, g(38))), 0, g(3), g(4), Color{0, 0, 0, 0.3f});
    Inked(p, Path(Circle(c, g(38))), Vertical(g, 10, 86, Hex(0xFF7A6C), Hex(0xD8243A)), g(6));
    for (float s : {-1.0f, 1.0f}) {
        // s = -1 gives the bar from (33, 63) up to (63, 33), s = 1 the one from (33, 33) down to
        // (63, 63).
        Polyline bar = {g(48 - 15, 48 - 15 * s), g(48 + 15, 48 + 15 * s)};
        p.Stroke(Translated(bar, 0, g(2)), false, g(12), Color{0.4f, 0.02f, 0.05f, 0.5f});
        p.Stroke(bar, false, g(12), Color::White());
    }
    Shine(p, g, 32, 26, 10, 5);
}

void PaintIconTrophy(Painter& p) {
    Grid g(p);
    // One gradient in picture coordinates serves both cup and stem, so the shading carries on from
    // one to the other.
    Paint gold = Vertical(g, 8, 88, Hex(0xFFE07A), Hex(0xE08A12));
    for (float side : {-1.0f, 1.0f}) {
        // The right handle sweeps from -π/2 to π/2 and the left from 3π/2 down to π/2, so both run
        // top to bottom and bulge outwards. The cup is painted later and overlaps their inner
        // ends.
        Polyline handle =
            Arc(g(48 + side * 26, 30), g(12), side > 0 ? -kPi / 2 : kPi * 1.5f, side > 0 ? kPi / 2 : kPi / 2);
        p.Stroke(handle, false, g(15), kInk);
        p.Stroke(handle, false, g(7), Hex(0xF2B33A));
    }
    Path cup(RoundedPolygon(g.Poly({{22, 12}, {74, 12}, {70, 40}, {56, 56}, {40, 56}, {26, 40}}), g(6)));
    Inked(p, cup, gold, g(6));
    // Spans 54 to 70, reaching 2 units into both the cup (down to 56) and the base (from 68), so
    // no gap opens between the parts.
    Path stem(RoundedRect(g(42), g(54), g(12), g(16), g(2)));
    Inked(p, stem, gold, g(5));
    Path base(RoundedRect(g(26), g(68), g(44), g(18), g(5)));
    Inked(p, base, Vertical(g, 68, 86, Hex(0x8A5A3A), Hex(0x5A3520)), g(6));
    p.Fill(Path(RoundedRect(g(38), g(73), g(20), g(7), g(2))), Hex(0xFFD75A));
    p.Fill(Path(RoundedPolygon(Star(g(48, 31), g(10), g(4.5f), 5, -kPi / 2), g(1))), Hex(0xFFF5C0));
    Shine(p, g, 33, 20, 6, 3, -0.2f);
}

void PaintIconClock(Painter& p) {
    Grid g(p);
    Point c = g(48, 50);
    p.DropShadow(Path(Circle(c, g(38))), 0, g(3), g(4), Color{0, 0, 0, 0.3f});
    Inked(p, Path(Circle(c, g(38))), Vertical(g, 12, 88, Hex(0x62C2FF), Hex(0x2A7BE4)), g(6));
    p.Fill(Path(Circle(c, g(29))), Vertical(g, 21, 79, Hex(0xFFFFFF), Hex(0xDDE4EE)));
    for (int i = 0; i < 12; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / 12;
        // Every third mark is longer and thicker: it starts at radius 21 instead of 24, and all
        // end at 26. Mark 0 points right and the rest follow clockwise, as y grows downwards.
        float r0 = i % 3 == 0 ? 21.0f : 24.0f;
        p.Stroke({{c.x + g(r0) * std::cos(a), c.y + g(r0) * std::sin(a)},
                  {c.x + g(26) * std::cos(a), c.y + g(26) * std::sin(a)}},
                 false, g(i % 3 == 0 ? 3.5f : 2.0f), Hex(0x4A5266));
    }
    p.Stroke({c, c + g(0, -18)}, false, g(5), kInk);
    // The shorter hand, about 14.8 units against 18, points some 118 degrees clockwise from the
    // top, so the clock reads four.
    p.Stroke({c, c + g(13, 7)}, false, g(5), kInk);
    p.Fill(Path(Circle(c, g(4))), Hex(0xE0303A));
    Shine(p, g, 30, 26, 8, 4);
}

void PaintIconReroll(Painter& p) {
    Grid g(p);
    // Two arrows chasing each other round a circle: swap for another.
    const Color blue = Hex(0x4FB8FF);
    for (float turn : {0.0f, kPi}) {
        // Each arc covers 0.7π of its half turn. The remaining 0.3π, about 25 units along the
        // circle, makes room for the 16-unit head.
        Polyline arc = Arc(g(48, 48), g(27), turn + kPi * 0.15f, turn + kPi * 0.85f);
        Point end = arc.back();
        float a = turn + kPi * 0.85f;
        Point along{-std::sin(a), std::cos(a)};  // the way the arc runs at its end
        Point out{std::cos(a), std::sin(a)};
        // The tip lies 16 units ahead along the tangent and the base reaches 13 units to either
        // side of the arc's end, wider than the 11-unit shaft.
        Polyline head = RoundedPolygon({end + along * g(16), end + out * g(13), end - out * g(13)}, g(2));
        p.Stroke(arc, false, g(20), kInk);
        p.StrokePath(Path(head), g(7), kInk);
        p.Stroke(arc, false, g(11), blue);
        p.Fill(Path(head), blue);
    }
    p.Stroke(Arc(g(48, 48), g(29), kPi * 1.2f, kPi * 1.55f), false, g(3), Color{1, 1, 1, 0.6f});
}

void PaintIconCrate(Painter& p) {
    Grid g(p);
    // A wooden crate seen from the front: planks in a frame with a brace.
    Path box(RoundedRect(g(12), g(16), g(72), g(68), g(6)));
    p.DropShadow(box, 0, g(3), g(4), Color{0, 0, 0, 0.3f});
    Inked(p, box, Vertical(g, 16, 84, Hex(0xE2AE68), Hex(0xB8783A)), g(6));
    {
        // The inner braces end the clip before the frame is stroked. Planks and brace stay inside
        // the box, and the frame then covers the brace's ends.
        ClipScope clip(p, box);
        for (float y : {33.0f, 50.0f, 67.0f})
            p.Stroke(g.Poly({{12, y}, {84, y}}), false, g(2.5f), Color{0.3f, 0.15f, 0.04f, 0.5f});
        p.Stroke(g.Poly({{22, 74}, {74, 26}}), false, g(11), Hex(0x8A5426));
        p.Stroke(g.Poly({{22, 74}, {74, 26}}), false, g(6), Hex(0xC98A47));
    }
    p.StrokePath(Path(RoundedRect(g(20), g(24), g(56), g(52), g(3))), g(4), Hex(0x8A5426));
    Shine(p, g, 28, 24, 8, 3, -0.1f);
}

}  // namespace app::art
