// The tutorial's hints: a gloved hand whose fingertip touches the place to press, and a ring that
// pulses out from under it.
#include <cmath>

#include "app/art/sprite_painters.h"

namespace app::art {
namespace {

const Color kInk = Hex(0x2A2A3A);

}  // namespace

void PaintHintHand(Painter& p) {
    // Drawn pointing down, the fingertip at the bottom middle (the catalogue's pivot).
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    float mid = w / 2;
    Path finger(RoundedRect(mid - 13, h * 0.38f, 26, h * 0.52f, 13));
    Path palm(RoundedRect(w * 0.2f, h * 0.15f, w * 0.62f, h * 0.4f, 22));
    Path thumb(RoundedRect(w * 0.08f, h * 0.32f, w * 0.26f, h * 0.15f, 12));
    Path cuff(RoundedRect(w * 0.18f, h * 0.06f, w * 0.66f, h * 0.13f, 8));
    Path whole;
    whole.Add(finger).Add(palm).Add(thumb).Add(cuff);
    p.DropShadow(whole, 3, 4, 5, Color{0, 0, 0, 0.35f});
    p.StrokePath(whole, 7, kInk);
    Paint glove = Paint::Linear({0, 0}, {w, 0}, Color::White(), Hex(0xDDE2EC));
    p.Fill(palm, glove);
    p.Fill(thumb, glove);
    // The folded fingers beside the pointing one.
    for (int i = 0; i < 3; ++i) {
        float y = h * 0.32f + static_cast<float>(i) * h * 0.07f;
        p.Stroke({{mid + 16, y}, {w * 0.76f, y}}, false, 3, Color{0.16f, 0.16f, 0.23f, 0.4f});
    }
    p.Fill(finger, glove);
    p.Stroke({{mid - 8, h * 0.62f}, {mid + 8, h * 0.62f}}, false, 2.5f, Color{0.16f, 0.16f, 0.23f, 0.35f});
    p.Fill(cuff, Paint::Linear({0, h * 0.06f}, {0, h * 0.19f}, Hex(0x62C2FF), Hex(0x2A7BE4)));
    p.Fill(Path(Ellipse({mid - 6, h * 0.24f}, 12, 5, -0.3f)), Color{1, 1, 1, 0.6f});
}

void PaintHintRing(Painter& p) {
    float w = static_cast<float>(p.width());
    Point c{w / 2, w / 2};
    float r = w / 2 - 14;
    p.SoftFill(Path(Ring(c, r + 6, r - 6)), 6, Color{1, 1, 1, 0.5f});
    p.StrokePath(Path(Circle(c, r)), 7, Color::White());
}

}  // namespace app::art
