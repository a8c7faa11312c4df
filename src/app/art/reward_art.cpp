// Reward pictures: the gold truck that drives the track, the chest that grows while left alone,
// and the cards of the card flip.
#include <cmath>

#include "app/art/sketch.h"
#include "app/art/sprite_painters.h"

namespace app::art {
namespace {

// Outline of the truck and the chest; the cards use dark tones of their own.
const Color kInk = Hex(0x2A1E12);

// Both ends have the same y, so the colour changes only from left to right. The bright stop at 22%
// and the dark right end make a flat shape look rounded and lit from the left.
Paint GoldAcross(float x0, float x1) {
    return Paint::Linear({x0, 0}, {x1, 0},
                         {{0, Hex(0xC7861A)},
                          {0.22f, Hex(0xFFE58A)},
                          {0.5f, Hex(0xF5C242)},
                          {0.85f, Hex(0xD9961F)},
                          {1, Hex(0xA8690E)}});
}

}  // namespace

// The truck faces up: cab and lamps at the top, cargo box below. The box stretches with the height
// while the cab keeps its size. Wheels come before the body, which hides their inner parts: 6 of a
// wheel's 10 pixels stick out past the box.
void PaintTruckTop(Painter& p) {
    const float w = W(p), h = H(p);
    const float x0 = 14, x1 = w - 14;
    Path cab(RoundedRect(x0 + 4, 10, x1 - x0 - 8, 52, 16));
    Path box(RoundedRect(x0, 58, x1 - x0, h - 70, 8));
    Path whole(cab);
    // Cab and box overlap between y 58 and 62 and share one path, so the shadow is cast once for
    // the whole truck.
    whole.Add(box.contours()[0]);
    p.DropShadow(whole, 3, 6, 7, Color{0, 0, 0, 0.4f});
    // Wheels peeking out.
    for (float y : {40.0f, h - 62, h - 34}) {
        for (float x : {x0 - 6, x1 - 4}) {
            Path tyre(RoundedRect(x, y - 12, 10, 24, 3));
            p.StrokePath(tyre, 3, kInk);
            p.Fill(tyre, Hex(0x24262D));
        }
    }
    // This also draws the edges where the two parts overlap. The box's fill then hides the cab's
    // lower line and the cab's fill hides most of the box's upper line, so the outlines must come
    // before both fills.
    p.StrokePath(whole, 4, kInk);
    p.Fill(box, GoldAcross(x0, x1));
    p.Fill(cab, GoldAcross(x0 + 4, x1 - 4));
    // Cab: windscreen and roof.
    Path glass(RoundedPolygon({{x0 + 10, 26}, {x1 - 10, 26}, {x1 - 14, 40}, {x0 + 14, 40}}, 4));
    p.Fill(glass, Paint::Linear({0, 26}, {0, 40}, Hex(0x6C8CB8), Hex(0x23304A)));
    p.Fill(Path(RoundedRect(x0 + 14, 42, x1 - x0 - 28, 14, 4)), Hex(0xFFE58A));
    for (float x : {x0 + 14, x1 - 14}) {
        p.Fill(Path(Ellipse({x, 14}, 6, 3)), Hex(0xFFF6D8));
        // The glow sits 4 pixels ahead of the lamp and is painted over it, spilling past the front
        // of the cab.
        p.SoftFill(Path(Ellipse({x, 10}, 6, 3)), 3, Hex(0xFFF0B0), 0.8f);
    }
    // Cargo box: ribs and a big coin.
    {
        // Keeps the round caps of the ribs, which start and end right on the box's edges, from
        // sticking out over the outline.
        ClipScope clip(p, box);
        for (float y = 72; y < h - 16; y += 14)
            p.Stroke({{x0, y}, {x1, y}}, false, 2, Color{0.45f, 0.25f, 0.02f, 0.35f});
        p.Fill(Path(RoundedRect(x0 + 4, 62, 10, h - 80, 4)), Color{1, 1, 1, 0.3f});
    }
    Point c{w / 2, h * 0.62f};
    p.StrokePath(Path(Circle(c, 24)), 4, kInk);
    p.Fill(Path(Circle(c, 24)), Paint::Linear({0, c.y - 24}, {0, c.y + 24}, Hex(0xFFF0A0), Hex(0xE8A020)));
    // The starting angle of -90 degrees puts the first point of the star straight up, since y
    // grows downwards.
    p.Fill(Path(RoundedPolygon(Star(c, 13, 6, 5, -kPi / 2), 1.5f)), Hex(0xFFFBE0));
    p.Fill(Path(RoundedRect(x0 + 8, h - 16, x1 - x0 - 16, 5, 2)), Hex(0xE8343C));
}

// `step` picks the look: 0 has dull metal, 1 has pale metal and a strip along the foot, 2 has
// golden wood, a glow, gems and coins. The tests differ, so other values mix looks: 3 would get
// the golden metal and the strip, but plain wood and no gems.
void PaintChest(Painter& p, int step) {
    const float w = W(p), h = H(p);
    const float x0 = 16, x1 = w - 16, lidTop = 26, lidBottom = 64, bottom = h - 14;
    Color wood = step == 2 ? Hex(0xF2B83A) : Hex(0xB9773A);
    Color woodDark = step == 2 ? Hex(0xC5861C) : Hex(0x8A5224);
    Color metal = step == 0 ? Hex(0x8E6A3E) : (step == 1 ? Hex(0xB8C2D0) : Hex(0xFFF0A8));
    Path body(RoundedRect(x0, lidBottom - 4, x1 - x0, bottom - lidBottom + 4, 8));
    // Dividing half the chest's width by the sine of the half angle (57.6 degrees) makes the arc
    // end exactly at x0 and x1. With w = 200, half the width is 84 and the radius about 99.5, so
    // the arc peaks near y = 4.5.
    Polyline lidShape = Arc({w / 2, lidBottom + 40}, (x1 - x0) / 2 / std::sin(kPi * 0.32f),
                            -kPi / 2 - kPi * 0.32f, -kPi / 2 + kPi * 0.32f);
    // The lid: a shallow arch over the box.
    Polyline lid = {{x0, lidBottom}};
    // Smaller y is higher, so the maximum cuts the arc flat at `lidTop`: the peak at 4.5 from the
    // example becomes 26.
    for (Point q : lidShape) lid.push_back({q.x, std::max(lidTop, q.y)});
    lid.push_back({x1, lidBottom});
    lid = RoundedPolygon(lid, 6);
    Path whole(lid);
    whole.Add(body.contours()[0]);
    // Painted before everything else so that the glow stays behind the chest.
    if (step == 2) p.SoftFill(whole, 16, Hex(0xFFE27A), 0.8f);
    p.DropShadow(whole, 0, 6, 7, Color{0, 0, 0, 0.4f});
    p.StrokePath(whole, 5, kInk);
    p.Fill(body, Paint::Linear({0, lidBottom}, {0, bottom}, wood, woodDark));
    p.Fill(Path(lid), Paint::Linear({0, lidTop}, {0, lidBottom}, Lighter(wood, 0.2f), wood));
    // Planks.
    {
        ClipScope clip(p, body);
        for (float y = lidBottom + 18; y < bottom; y += 18)
            p.Stroke({{x0, y}, {x1, y}}, false, 2, Color{0.2f, 0.1f, 0.02f, 0.35f});
    }
    // The fills of body and lid have covered the outline between them, so the seam is drawn again
    // here.
    p.Stroke({{x0, lidBottom}, {x1, lidBottom}}, false, 4, kInk);
    // Metal bands and corners.
    for (float x : {x0 + 20, x1 - 20}) {
        Path band(RoundedRect(x - 7, lidTop + 2, 14, bottom - lidTop - 2, 3));
        // Trims the band where the lid curves away below `lidTop`. The clip is made anew in each
        // pass and dropped at its end, so the two bands do not clip each other.
        ClipScope clip(p, whole);
        p.Fill(band, Paint::Linear({x - 7, 0}, {x + 7, 0}, Lighter(metal, 0.3f), Darker(metal, 0.25f)));
        // One rivet sits on the lid, at y = 44, and two on the body.
        for (float y : {lidBottom - 20, lidBottom + 16, bottom - 12})
            p.Fill(Path(Circle({x, y}, 2.5f)), Darker(metal, 0.5f));
    }
    if (step >= 1) {
        ClipScope clip(p, body);
        p.Fill(Path(RoundedRect(x0, bottom - 10, x1 - x0, 10, 0)), Darker(metal, 0.1f));
    }
    // Lock plate.
    Point c{w / 2, lidBottom + 4};
    // The plate runs from y 54 to 84, across the seam at 64, so it seems to hold the lid shut.
    Path plate(RoundedRect(c.x - 14, c.y - 14, 28, 30, 6));
    p.StrokePath(plate, 3, kInk);
    p.Fill(plate, Paint::Linear({0, c.y - 14}, {0, c.y + 16}, Lighter(metal, 0.35f), Darker(metal, 0.2f)));
    p.Fill(Path(Circle({c.x, c.y}, 4)), kInk);
    p.Fill(Path(RoundedRect(c.x - 2, c.y, 4, 9, 2)), kInk);
    if (step == 2) {
        // Gems on the lid and coins spilling from under it.
        const Color gems[] = {Hex(0xFF4F7A), Hex(0x4FD6FF), Hex(0x7CF25A)};
        for (int i = 0; i < 3; ++i) {
            // The middle gem sits 4 pixels higher than its neighbours, following the arch of the
            // lid.
            Point g{w / 2 + static_cast<float>(i - 1) * 30, lidTop + 16 + (i == 1 ? -4.0f : 0.0f)};
            Polyline gem = RegularPolygon(g, 7, 4, 0);
            p.StrokePath(Path(gem), 2.5f, kInk);
            p.Fill(Path(gem), gems[i]);
            p.Fill(Path(Circle(g + Point{-2, -2}, 1.8f)), Color{1, 1, 1, 0.8f});
        }
        for (Point q :
             {Point{x0 + 6, lidBottom - 2}, Point{x1 - 10, lidBottom - 1}, Point{x1 - 24, lidBottom - 4}}) {
            p.StrokePath(Path(Ellipse(q, 9, 5)), 2.5f, kInk);
            p.Fill(Path(Ellipse(q, 9, 5)), Hex(0xFFD75A));
        }
    }
    // This clip lasts until the function returns, so anything added below is cut to the lid as
    // well. Coming last, the sheen also lies over the gems it crosses.
    ClipScope clip(p, Path(lid));
    p.Fill(Path(Ellipse({w / 2 - 20, lidTop + 10}, 34, 8)), Color{1, 1, 1, step == 2 ? 0.45f : 0.22f});
}

void PaintCardBack(Painter& p) {
    const float w = W(p), h = H(p);
    // The same rectangle and shadow as in `PaintCardFront`; change both together, or the card's
    // outline will jump when it is turned.
    Path card(RoundedRect(6, 6, w - 12, h - 14, 18));
    p.DropShadow(card, 0, 5, 6, Color{0, 0, 0, 0.4f});
    p.StrokePath(card, 5, Hex(0x1A2250));
    p.Fill(card, Color::White());
    // Inset by 10 pixels from the card on every side, which leaves the white frame.
    Path inner(RoundedRect(16, 16, w - 32, h - 34, 11));
    p.Fill(inner, Paint::Linear({0, 16}, {0, h - 18}, Hex(0x4F7BFF), Hex(0x2A3DC8)));
    {
        // The stripes cross the whole canvas at 45 degrees and need this clip to stay off the
        // frame. They start at x = -h because a line from there reaches the lower left corner.
        ClipScope clip(p, inner);
        // Diagonal stripes.
        for (float x = -h; x < w + h; x += 22) p.Stroke({{x, 0}, {x + h, h}}, false, 6, Color{1, 1, 1, 0.1f});
    }
    Point c{w / 2, h / 2 - 4};
    p.Fill(Path(Circle(c, 36)), Color{1, 1, 1, 0.18f});
    // The hook of a question mark: from just below the left side, over the top and round to almost
    // straight down. The point added next pulls it into a short stem.
    Polyline q = Arc({c.x, c.y - 10}, 12, -kPi * 1.05f, kPi * 0.45f);
    q.push_back({c.x, c.y + 6});
    p.Stroke(q, false, 11, Hex(0x1A2250));
    // The same line, 5 pixels thinner, leaves a dark rim of 2.5 pixels on both sides.
    p.Stroke(q, false, 6, Color::White());
    p.Fill(Path(Circle({c.x, c.y + 20}, 5.5f)), Hex(0x1A2250));
    p.Fill(Path(Circle({c.x, c.y + 20}, 3.2f)), Color::White());
}

void PaintCardFront(Painter& p) {
    const float w = W(p), h = H(p);
    Path card(RoundedRect(6, 6, w - 12, h - 14, 18));
    p.DropShadow(card, 0, 5, 6, Color{0, 0, 0, 0.4f});
    p.StrokePath(card, 5, Hex(0x5A3A10));
    p.Fill(card, Paint::Linear({0, 6}, {0, h}, Hex(0xFFFBEA), Hex(0xFFE7B0)));
    // Sun rays behind where the car will stand.
    Point c{w / 2, h * 0.45f};
    // Lasts to the end of the function; the rays are as long as the card is high and would
    // otherwise run off its sides.
    ClipScope clip(p, card);
    for (int i = 0; i < 12; ++i) {
        // Rays are 30 degrees apart and 0.26 radians wide, about 15 degrees, so rays and gaps are
        // equally broad.
        float a = 2 * kPi * static_cast<float>(i) / 12;
        Polyline ray = {c,
                        {c.x + std::cos(a - 0.13f) * h, c.y + std::sin(a - 0.13f) * h},
                        {c.x + std::cos(a + 0.13f) * h, c.y + std::sin(a + 0.13f) * h}};
        p.Fill(Path(ray), Color{1, 0.8f, 0.3f, 0.25f});
    }
    p.Fill(Path(Circle(c, 46)), Paint::Radial(c, 46, Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0}));
    // Drawn after the rays so the frame stays unbroken, 8 pixels inside the card's edge.
    p.StrokePath(Path(RoundedRect(14, 14, w - 28, h - 30, 12)), 2.5f, Color{0.8f, 0.55f, 0.2f, 0.6f});
}

}  // namespace app::art
