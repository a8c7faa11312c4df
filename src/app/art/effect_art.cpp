// Particle pictures: small, bright and soft-edged so they read when many fly at once.
#include <cmath>

#include "app/art/sprite_painters.h"

namespace app::art {
namespace {

constexpr float kPi = 3.14159265358979323846f;
Point Centre(const Painter& p) {
    return {static_cast<float>(p.width()) / 2, static_cast<float>(p.height()) / 2};
}

}  // namespace

void PaintStarParticle(Painter& p) {
    Point c = Centre(p);
    // Pointing up, the star's top tip reaches 20 pixels above its centre but the lower tips only
    // 20 · cos 36° ≈ 16 below. Moving it down by 1.5 makes the extents about 18.5 and 17.7, so it
    // looks centred.
    Polyline star = RoundedPolygon(Star(c + Point{0, 1.5f}, 20, 9, 5, -kPi / 2), 2.5f);
    p.SoftFill(Path(star), 5, Hex(0xFFE27A), 0.6f);
    p.StrokePath(Path(star), 3, Hex(0xB86A00));
    // Filled after the outline, so the fill covers whatever part of the stroke lies inside the
    // star.
    p.Fill(Path(star), Paint::Linear({0, c.y - 20}, {0, c.y + 18}, Hex(0xFFF3A0), Hex(0xFFB21F)));
    p.Fill(Path(Ellipse({c.x - 4, c.y - 5}, 4, 2.5f, -0.6f)), Color{1, 1, 1, 0.75f});
}

void PaintOrb(Painter& p) {
    Point c = Centre(p);
    // The last stop has alpha 0 at the circle's own radius, so the halo ends without a visible
    // edge.
    p.Fill(Path(Circle(c, 23)),
           Paint::Radial(c, 23,
                         {{0, Hex(0x7FF4FF, 0.9f)}, {0.45f, Hex(0x38C8FF, 0.55f)}, {1, Hex(0x38C8FF, 0)}}));
    p.Fill(Path(Circle(c, 10)), Paint::Radial(c + Point{-2, -2}, 10, Color::White(), Hex(0x9BF0FF)));
    p.Fill(Path(Ellipse(c + Point{-3.5f, -4}, 3.5f, 2.2f, -0.6f)), Color::White());
}

void PaintConfetti(Painter& p) {
    // A paper strip in greys with a fold, so a tint gives it any colour.
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    Path strip(RoundedRect(2, 2, w - 4, h - 4, 2));
    p.Fill(strip, Color::White());
    // Holds until the function returns; the fold below spans the full canvas width and relies on
    // it to stay inside the strip.
    ClipScope clip(p, strip);
    p.Fill(Path(Polyline{{0, h * 0.55f}, {w, h * 0.42f}, {w, h}, {0, h}}), Hex(0xC8CCD4));
}

void PaintSmoke(Painter& p) {
    Point c = Centre(p);
    const Point puffs[] = {{-9, 4}, {8, 5}, {0, -6}, {-3, 9}, {10, -4}};
    const float radii[] = {14, 13, 15, 11, 9};
    Path cloud;
    // The circles run the same way, so they join into one shape that shares a single gradient and
    // shows no inner edges.
    for (int i = 0; i < 5; ++i) cloud.Add(Circle(c + puffs[i], radii[i]));
    p.SoftFill(cloud, 5, Paint::Linear({0, c.y - 20}, {0, c.y + 22}, Color::White(), Hex(0xB9BEC8)), 0.9f);
    p.SoftFill(Path(Circle(c + Point{-5, -6}, 7)), 6, Color::White(), 0.7f);
}

void PaintSpark(Painter& p) {
    Point c = Centre(p);
    p.Fill(Path(Circle(c, 22)), Paint::Radial(c, 22, Hex(0xFFF6C0, 0.7f), Hex(0xFFF6C0, 0)));
    // Four tips from -kPi/2 point up, right, down and left; the smaller star below starts at
    // -kPi/4 and fills the diagonals.
    Polyline twinkle = Star(c, 21, 4.5f, 4, -kPi / 2);
    p.Fill(Path(twinkle), Color::White());
    p.Fill(Path(Star(c, 11, 3, 4, -kPi / 4)), Color{1, 1, 1, 0.8f});
}

void PaintGlow(Painter& p) {
    Point c = Centre(p);
    float r = static_cast<float>(p.width()) / 2;
    p.Fill(Path(Circle(c, r)),
           Paint::Radial(c, r,
                         {{0, Color{1, 1, 1, 1}}, {0.35f, Color{1, 1, 1, 0.55f}}, {1, Color{1, 1, 1, 0}}}));
}

}  // namespace app::art
