// The lucky wheel of the spinner panel: its two rings of eight segments, the pointer and hub, the
// sunburst behind it and the ring of lights round it, and the HUD button that opens it. Segments
// are centred on the eight directions from straight up, so a label turned by 45 x i degrees sits in
// the middle of segment i.
#include <cmath>

#include "app/art/sprite_painters.h"

namespace app::art {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr int kSegments = 8;
const Color kInk = Hex(0x2E2346);
const Color kGoldLight = Hex(0xFFE58A);
const Color kGoldDark = Hex(0xC98A1B);

Point Centre(const Painter& p) {
    return {static_cast<float>(p.width()) / 2, static_cast<float>(p.height()) / 2};
}
float Half(const Painter& p) {
    return static_cast<float>(p.width()) / 2;
}
// The direction of segment i's middle: straight up for 0, then round by 45 degrees.
float SegmentMiddle(int i) {
    return -kPi / 2 + static_cast<float>(i) * 2 * kPi / kSegments;
}

// A slice of a ring (a wedge from the centre when `inner` is 0) between two angles.
Polyline Slice(Point c, float inner, float outer, float from, float to) {
    Polyline shape = Arc(c, outer, from, to);
    if (inner <= 0) {
        shape.push_back(c);
        return shape;
    }
    Polyline back = Arc(c, inner, to, from);
    shape.insert(shape.end(), back.begin(), back.end());
    return shape;
}

Point Along(Point c, float radius, float angle) {
    return {c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)};
}

// Eight coloured slices with white seams between them.
void PaintSegments(Painter& p, Point c, float inner, float outer, const Color* colours, int colourCount) {
    const float half = kPi / kSegments;
    for (int i = 0; i < kSegments; ++i) {
        float mid = SegmentMiddle(i);
        Color colour = colours[i % colourCount];
        Path slice(Slice(c, inner, outer, mid - half, mid + half));
        p.Fill(slice, Paint::Radial(c, outer, Lighter(colour, 0.35f), colour));
    }
    for (int i = 0; i < kSegments; ++i) {
        float seam = SegmentMiddle(i) + half;
        p.Stroke({Along(c, inner, seam), Along(c, outer, seam)}, false, 3, Color{1, 1, 1, 0.85f});
    }
}

}  // namespace

void PaintWheelInner(Painter& p) {
    Point c = Centre(p);
    float r = Half(p) - 6;
    const Color colours[] = {Hex(0xFF5A5F), Hex(0xFFC93C), Hex(0x3FA9F5), Hex(0x5BD16B)};
    PaintSegments(p, c, 0, r, colours, 4);
    // A soft shade towards the rim, so the disc reads as sitting inside the outer ring.
    p.Fill(
        Path(Circle(c, r)),
        Paint::Radial(c, r, {{0, Color{0, 0, 0, 0}}, {0.8f, Color{0, 0, 0, 0}}, {1, Color{0, 0, 0, 0.22f}}}));
    p.StrokePath(Path(Circle(c, r)), 5, kInk);
}

void PaintWheelOuter(Painter& p) {
    Point c = Centre(p);
    float r = Half(p) - 16, inner = r * 0.7f;
    p.DropShadow(Path(Ring(c, r, inner)), 0, 6, 8, Color{0, 0, 0, 0.4f});
    const Color colours[] = {Hex(0x8E5CF7), Hex(0xFF6FB5)};
    PaintSegments(p, c, inner, r, colours, 2);
    p.StrokePath(Path(Circle(c, r)), 7, kInk);
    p.StrokePath(Path(Circle(c, r - 6)), 3, kGoldLight);
    p.StrokePath(Path(Circle(c, inner)), 5, kInk);
    for (int i = 0; i < kSegments; ++i) {
        Point stud = Along(c, r - 1, SegmentMiddle(i) + kPi / kSegments);
        p.Fill(Path(Circle(stud, 7)), Paint::Radial(stud + Point{-2, -2}, 8, kGoldLight, kGoldDark));
        p.StrokePath(Path(Circle(stud, 7)), 2.5f, kInk);
    }
}

void PaintWheelPointer(Painter& p) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    Point head{w / 2, w / 2 - 4};
    float radius = w / 2 - 14;
    // A drop hanging from the rim, its point down into the rings.
    Polyline drop = Arc(head, radius, kPi * 0.8f, kPi * 2.2f);
    drop.push_back({w / 2, h - 8});
    drop = RoundedPolygon(drop, 3);
    p.DropShadow(Path(drop), 0, 4, 5, Color{0, 0, 0, 0.4f});
    p.StrokePath(Path(drop), 6, kInk);
    p.Fill(Path(drop), Paint::Linear({0, 0}, {0, h}, Hex(0xFF6B6B), Hex(0xC81E3A)));
    p.Fill(Path(Circle(head, radius * 0.45f)), Paint::Radial(head, radius * 0.45f, kGoldLight, kGoldDark));
    p.StrokePath(Path(Circle(head, radius * 0.45f)), 3, kInk);
    p.Fill(Path(Ellipse(head + Point{-radius * 0.45f, -radius * 0.5f}, 7, 4, -0.6f)), Color{1, 1, 1, 0.7f});
}

void PaintWheelHub(Painter& p) {
    Point c = Centre(p);
    float r = Half(p) - 8;
    p.DropShadow(Path(Circle(c, r)), 0, 4, 5, Color{0, 0, 0, 0.4f});
    p.StrokePath(Path(Circle(c, r)), 6, kInk);
    p.Fill(Path(Circle(c, r)),
           Paint::Radial(c + Point{-r * 0.3f, -r * 0.3f}, r * 1.3f, kGoldLight, kGoldDark));
    p.Fill(Path(RoundedPolygon(Star(c, r * 0.6f, r * 0.27f, 5, -kPi / 2), 2)), Hex(0xFFF6D0));
}

void PaintWheelRays(Painter& p) {
    // White, to be tinted: sixteen rays fading outwards.
    Point c = Centre(p);
    float r = Half(p);
    const int rays = 16;
    for (int i = 0; i < rays; ++i) {
        float mid = -kPi / 2 + static_cast<float>(i) * 2 * kPi / rays;
        Path ray(Slice(c, 0, r, mid - kPi / rays / 2, mid + kPi / rays / 2));
        p.Fill(ray,
               Paint::Radial(
                   c, r, {{0, Color{1, 1, 1, 0.95f}}, {0.6f, Color{1, 1, 1, 0.5f}}, {1, Color{1, 1, 1, 0}}}));
    }
}

void PaintWheelLights(Painter& p) {
    Point c = Centre(p);
    float r = Half(p) - 26;
    p.StrokePath(Path(Circle(c, r)), 12, kInk);
    p.StrokePath(Path(Circle(c, r)), 7, Paint::Linear({0, 0}, {0, 2 * r}, kGoldLight, kGoldDark));
    const int bulbs = 16;
    for (int i = 0; i < bulbs; ++i) {
        Point bulb = Along(c, r, -kPi / 2 + static_cast<float>(i) * 2 * kPi / bulbs);
        Color light = i % 2 == 0 ? Hex(0xFFFDF0) : Hex(0xFFE066);
        p.SoftFill(Path(Circle(bulb, 12)), 6, light, 0.6f);
        p.StrokePath(Path(Circle(bulb, 7)), 2.5f, kInk);
        p.Fill(Path(Circle(bulb, 7)), Paint::Radial(bulb + Point{-2, -2}, 8, Color::White(), light));
    }
}

void PaintIconWheel(Painter& p) {
    Point c = Centre(p) + Point{0, 4};
    float r = Half(p) - 12;
    p.DropShadow(Path(Circle(c, r)), 0, 3, 4, Color{0, 0, 0, 0.3f});
    const Color colours[] = {Hex(0xFF5A5F), Hex(0xFFC93C), Hex(0x3FA9F5), Hex(0x5BD16B)};
    PaintSegments(p, c, 0, r, colours, 4);
    p.StrokePath(Path(Circle(c, r)), 6, kInk);
    p.Fill(Path(Circle(c, r * 0.22f)), Paint::Radial(c, r * 0.22f, kGoldLight, kGoldDark));
    p.StrokePath(Path(Circle(c, r * 0.22f)), 3, kInk);
    Polyline pointer = RoundedPolygon({{c.x - 11, 4}, {c.x + 11, 4}, {c.x, c.y - r + 14}}, 2);
    p.StrokePath(Path(pointer), 5, kInk);
    p.Fill(Path(pointer), Hex(0xE8343C));
}

}  // namespace app::art
