// The settings menu and the rating prompt: the on and off switches of a setting, and the icons of
// its rows (sound, notifications, vibration, language) and of the prompt (a star). Icons are drawn
// in a 96-unit square scaled to the painter, outlined like the HUD's.
#include <cmath>

#include "app/art/sketch.h"
#include "app/art/sprite_painters.h"

namespace app::art {
namespace {

const Color kInk = Hex(0x23233A);

// The fill covers the inner half of the line, so only half of `ink` shows around the shape: 6
// units give a 3-unit outline.
void Inked(Painter& p, const Path& path, const Paint& paint, float ink) {
    p.StrokePath(path, ink, kInk);
    p.Fill(path, paint);
}

// `top` and `bottom` are heights in the icon's 96-unit square, turned into pixels by the grid.
Paint Vertical(const Grid& g, float top, float bottom, Color a, Color b) {
    return Paint::Linear(g(0, top), g(0, bottom), a, b);
}

}  // namespace

// Works in pixels rather than on the 96-unit grid. Both states share one geometry; `on` changes
// only the track's colours and the knob's side, so the two pictures can be swapped in place.
void PaintToggle(Painter& p, bool on) {
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    const float x = 4, y = 4, tw = w - 8, th = h - 10, r = th / 2;
    Path track(RoundedRect(x, y, tw, th, r));
    p.DropShadow(track, 0, 3, 4, Color{0, 0, 0, 0.3f});
    p.StrokePath(track, 4, kInk);
    Color top = on ? Hex(0x7BE36A) : Hex(0xB9BFC9), bottom = on ? Hex(0x2FA83C) : Hex(0x7D8593);
    p.Fill(track, Paint::Linear({0, y}, {0, y + th}, top, bottom));
    // Has to follow the track's fill, which would cover it, and precede the knob, which must not
    // be darkened by it.
    p.InnerShadow(track, 0, 3, 5, Color{0, 0, 0, 0.35f});
    // The knob's centre is one end radius in from either end. On a 100 by 50 canvas, r is 20 and
    // the centre is at x = 24 when off and 76 when on.
    float knobX = on ? x + tw - r : x + r;
    Point c{knobX, y + r};
    Path knob(Circle(c, r - 5));
    p.DropShadow(knob, 0, 2, 3, Color{0, 0, 0, 0.35f});
    p.StrokePath(knob, 3, kInk);
    p.Fill(knob, Paint::Linear({0, y + 5}, {0, y + th - 5}, Hex(0xFFFFFF), Hex(0xDCE3EE)));
    p.Fill(Path(Ellipse({c.x - r * 0.25f, c.y - r * 0.35f}, r * 0.35f, r * 0.2f, -0.4f)),
           Color{1, 1, 1, 0.8f});
}

void PaintIconSound(Painter& p) {
    Grid g(p);
    // A loudspeaker with two waves.
    Path speaker(RoundedPolygon(g.Poly({{10, 36}, {30, 36}, {54, 14}, {54, 82}, {30, 60}, {10, 60}}), g(4)));
    p.DropShadow(speaker, 0, g(3), g(4), Color{0, 0, 0, 0.3f});
    Inked(p, speaker, Vertical(g, 14, 82, Hex(0x62C2FF), Hex(0x2A7BE4)), g(6));
    // Both arcs open 51 degrees up and down from the right-hand direction. Their radii differ by
    // 14 and the ink is 12 wide, which leaves a gap of 2 units between them.
    for (float r : {18.0f, 32.0f}) {
        Polyline wave = Arc(g(52, 48), g(r), -kPi / 3.5f, kPi / 3.5f);
        p.Stroke(wave, false, g(12), kInk);
        p.Stroke(wave, false, g(6), Hex(0x8FD6FF));
    }
}

void PaintIconBell(Painter& p) {
    Grid g(p);
    // The second list gives one corner radius per point, in the same order, so a point added to
    // the outline needs a radius too.
    Path bell(RoundedPolygon(g.Poly({{48, 12}, {66, 22}, {72, 56}, {84, 70}, {12, 70}, {24, 56}, {30, 22}}),
                             {g(14), g(14), g(6), g(4), g(4), g(6), g(14)}));
    p.DropShadow(bell, 0, g(3), g(4), Color{0, 0, 0, 0.3f});
    // The clapper comes before the bell, so its top, at 69, is tucked under the rim at 70. The
    // knob at the top is painted last and lies over the bell.
    Inked(p, Path(Circle(g(48, 78), g(9))), Hex(0xF2B33A), g(5));
    Inked(p, bell, Vertical(g, 12, 70, Hex(0xFFE07A), Hex(0xE08A12)), g(6));
    p.Fill(Path(Ellipse(g(38, 32), g(5), g(10), 0.3f)), Color{1, 1, 1, 0.55f});
    Inked(p, Path(Circle(g(48, 10), g(5))), Hex(0xF2B33A), g(4));
}

void PaintIconVibration(Painter& p) {
    Grid g(p);
    // A phone between shake marks.
    Path phone(RoundedRect(g(30), g(10), g(36), g(76), g(8)));
    p.DropShadow(phone, 0, g(3), g(4), Color{0, 0, 0, 0.3f});
    Inked(p, phone, Vertical(g, 10, 86, Hex(0x6A7385), Hex(0x3A4050)), g(6));
    p.Fill(Path(RoundedRect(g(36), g(18), g(24), g(52), g(3))),
           Vertical(g, 18, 70, Hex(0x8FD6FF), Hex(0x2A7BE4)));
    p.Fill(Path(Circle(g(48, 78), g(3))), Hex(0xC9D0DA));
    for (float side : {-1.0f, 1.0f})
        for (float k : {0.0f, 1.0f}) {
            // `side` mirrors the marks about x = 48 and `k` counts outwards: the inner pair stands
            // at 22 and 74, the outer pair at 12 and 84 and 6 units lower.
            float x = 48 + side * (26 + k * 10);
            Polyline zig = g.Poly({{x, 30 + k * 6},
                                   {x + side * 4, 40 + k * 6},
                                   {x - side * 2, 50 + k * 6},
                                   {x + side * 2, 60 + k * 6}});
            p.Stroke(zig, false, g(9), kInk);
            p.Stroke(zig, false, g(4), Hex(0xFFD24A));
        }
}

void PaintIconGlobe(Painter& p) {
    Grid g(p);
    Point c = g(48, 48);
    Path globe(Circle(c, g(38)));
    p.DropShadow(globe, 0, g(3), g(4), Color{0, 0, 0, 0.3f});
    Inked(p, globe, Vertical(g, 10, 86, Hex(0x62C2FF), Hex(0x2A7BE4)), g(6));
    Color line = Color{1, 1, 1, 0.85f};
    p.StrokePath(Path(Ellipse(c, g(16), g(37))), g(3.5f), line);
    p.Stroke({g(48, 11), g(48, 85)}, false, g(3.5f), line);
    p.Stroke({g(11, 48), g(85, 48)}, false, g(3.5f), line);
    for (float y : {28.0f, 68.0f}) {
        // Half the width of the globe at height y, by Pythagoras, less 2 units to keep the round
        // caps off the outline. For y = 28 that is 32.3 - 2 = 30.3, and the same for 68, which is
        // equally far from the centre.
        float half = std::sqrt(38.0f * 38.0f - (y - 48) * (y - 48)) - 2;
        p.Stroke({g(48 - half, y), g(48 + half, y)}, false, g(3), line);
    }
    p.Fill(Path(Ellipse(g(32, 28), g(9), g(5), -0.6f)), Color{1, 1, 1, 0.45f});
}

void PaintIconStar(Painter& p) {
    Grid g(p);
    // The centre is at 52, not 48, because a five-pointed star reaches less far down than up: this
    // one spans about 10 to 86, which is centred in the square.
    Polyline star = RoundedPolygon(Star(g(48, 52), g(42), g(19), 5, -kPi / 2), g(4));
    p.SoftFill(Path(star), g(8), Hex(0xFFE27A), 0.6f);
    p.DropShadow(Path(star), 0, g(3), g(4), Color{0, 0, 0, 0.3f});
    Inked(p, Path(star), Vertical(g, 10, 92, Hex(0xFFF38A), Hex(0xFF9A1A)), g(6));
    p.Fill(Path(Ellipse(g(38, 36), g(8), g(4), -0.6f)), Color{1, 1, 1, 0.6f});
}

}  // namespace app::art
