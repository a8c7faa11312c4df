// Pictures of the play field: parking bays and their markers, the level badge, the gift and crate
// wrappings (in the parked cars' view), and the track's lines, gauge and bonus sign.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/art/car_art.h"
#include "app/art/iso_view.h"
#include "app/art/sketch.h"
#include "app/art/sprite_painters.h"

namespace app::art {
namespace {

// The bay tile shared by the free and locked bays.
Polyline Tile(const Painter& p) {
    // The 10 pixel margin gives the drop shadow of TileBase canvas to spill onto.
    return RoundedRect(10, 10, W(p) - 20, H(p) - 20, 24);
}

// Lays down the opaque base, so it has to run before any markings. Inside it the order matters
// too: the drop shadow goes under the fill, the inner shadow and the rim on top.
void TileBase(Painter& p, Color top, Color bottom) {
    Path tile(Tile(p));
    p.DropShadow(tile, 0, 5, 8, Color{0, 0, 0, 0.35f});
    p.Fill(tile, Paint::Linear({0, 10}, {0, H(p) - 10}, top, bottom));
    p.InnerShadow(tile, 0, 4, 6, Color{0, 0, 0, 0.3f});
    // A thin light rim on the upper edge, like a kerb stone catching the light.
    p.StrokePath(tile, 2, Color{1, 1, 1, 0.18f});
}

// Open padlock shape parts, centred at c with body width w.
void Padlock(Painter& p, Point c, float w, Color body, Color shackle, Color outline) {
    // All parts scale with w. For w = 50 the body is 39 high and runs from c.y - 9.75 to c.y +
    // 29.25, so c sits a quarter of the way down the body, not at its middle.
    float h = w * 0.78f;
    // With y growing downward, the angles from pi to 2 pi pass over the top, from the left end to
    // the right end.
    Polyline arc = Arc({c.x, c.y - h * 0.45f}, w * 0.3f, kPi, 2 * kPi);
    // Five pixels wider than the coloured stroke that follows, which leaves a dark edge of 2.5
    // pixels on each side.
    p.Stroke(arc, false, w * 0.16f + 5, outline);
    p.Stroke(arc, false, w * 0.16f, shackle);
    // The legs run from the arc's ends at -0.45 h down to -0.2 h, just past the body's top at
    // -0.25 h. The body is painted later and hides the joint, so no gap can show.
    p.Stroke({{c.x - w * 0.3f, c.y - h * 0.45f}, {c.x - w * 0.3f, c.y - h * 0.2f}}, false, w * 0.16f,
             shackle);
    p.Stroke({{c.x + w * 0.3f, c.y - h * 0.45f}, {c.x + w * 0.3f, c.y - h * 0.2f}}, false, w * 0.16f,
             shackle);
    Path box(RoundedRect(c.x - w / 2, c.y - h * 0.25f, w, h, w * 0.16f));
    p.StrokePath(box, 5, outline);
    p.Fill(box, Paint::Linear({0, c.y - h * 0.25f}, {0, c.y + h * 0.75f}, Lighter(body, 0.25f),
                              Darker(body, 0.2f)));
    p.Fill(Path(RoundedRect(c.x - w / 2 + 4, c.y - h * 0.25f + 4, w - 8, h * 0.3f, w * 0.1f)),
           Color{1, 1, 1, 0.3f});
    p.Fill(Path(Circle({c.x, c.y + h * 0.2f}, w * 0.1f)), outline);
    p.Fill(Path(RoundedRect(c.x - w * 0.04f, c.y + h * 0.2f, w * 0.08f, h * 0.28f, w * 0.04f)), outline);
}

// A chevron pointing up, with its tip at (cx, top).
Polyline Chevron(float cx, float top, float width, float height, float thickness) {
    // Listed clockwise like the other outlines. With height 18 and thickness 7 the arms end
    // between top + 11 and top + 18, and the notch under the tip lies at top + 7. The thickness is
    // measured vertically, not across the arm.
    return {{cx, top},
            {cx + width / 2, top + height - thickness},
            {cx + width / 2, top + height},
            {cx, top + thickness},
            {cx - width / 2, top + height},
            {cx - width / 2, top + height - thickness}};
}

// The box shape of gifts and crates: as long as a car, a little narrower, and tall.
constexpr float kBoxLength = 3.5f, kBoxWidth = 2.3f, kBoxHeight = 1.75f;

// A box is convex, so the hull of its projected corners is exactly its outer outline. Corners
// shared by several faces appear more than once in the list, which the hull tolerates.
Polyline BoxSilhouette(const std::vector<iso::BoxFace>& faces) {
    Polyline all;
    for (const iso::BoxFace& f : faces) all.insert(all.end(), f.screen.begin(), f.screen.end());
    return ConvexHull(all);
}

// The footprint grows in box units on the ground plane before projection, so the rim follows the
// view's slant. A grow of 0.12 turns the half sizes 1.75 × 1.15 into 1.87 × 1.27. Must be painted
// before the box, which then covers the middle.
void BoxGroundShadow(Painter& p, float grow, float opacity) {
    float x = kBoxLength / 2 + grow, y = kBoxWidth / 2 + grow;
    Polyline foot = iso::Project({{x, y, 0}, {-x, y, 0}, {-x, -y, 0}, {x, -y, 0}});
    p.SoftFill(Path(foot), 10, Color{0.04f, 0.05f, 0.08f, 1}, opacity);
}

}  // namespace

void PaintSpotFree(Painter& p) {
    TileBase(p, Hex(0x626877), Hex(0x4C515E));
    // Painted bay corners.
    const float m = 24, len = 30;
    Color paint{1, 1, 1, 0.75f};
    for (float sx : {0.0f, 1.0f}) {
        for (float sy : {0.0f, 1.0f}) {
            // sx and sy are used as flags for the right and bottom sides. The arm lengths flip
            // sign with them, so both arms of each corner point into the bay: on the left from x =
            // 24 to 54, on the right from W - 24 to W - 54.
            float x = sx ? W(p) - m : m, y = sy ? H(p) - m : m;
            float dx = sx ? -len : len, dy = sy ? -len : len;
            // One polyline through the corner point rather than two strokes, so the translucent
            // paint is not laid twice where the arms meet.
            p.Stroke({{x + dx, y}, {x, y}, {x, y + dy}}, false, 5, paint);
        }
    }
}

void PaintSpotLocked(Painter& p) {
    TileBase(p, Hex(0x3F4350), Hex(0x333641));
    // Dashed frame: this bay is not open yet.
    Polyline frame = RoundedRect(22, 22, W(p) - 44, H(p) - 44, 16);
    float run = 0;
    Polyline dash;
    for (size_t i = 0; i < frame.size(); ++i) {
        // The modulo joins the last point back to the first, closing the frame.
        Point a = frame[i], b = frame[(i + 1) % frame.size()];
        float seg = (b - a).Length();
        bool on = std::fmod(run, 20.0f) < 11.0f;
        if (on) {
            // A new dash needs the start of its first segment; later segments add just their end,
            // since they begin where the previous one stopped.
            if (dash.empty()) dash.push_back(a);
            dash.push_back(b);
        } else if (!dash.empty()) {
            p.Stroke(dash, false, 3, Color{1, 1, 1, 0.22f});
            dash.clear();
        }
        run += seg;
    }
    // The loop strokes a dash only on reaching a gap, so one still open at the end of the frame is
    // drawn here.
    if (!dash.empty()) p.Stroke(dash, false, 3, Color{1, 1, 1, 0.22f});
    Padlock(p, {W(p) / 2, H(p) / 2 + 8}, 50, Hex(0xB8BFCC), Hex(0x9AA3B2), Hex(0x22252E));
}

void PaintSpotHover(Painter& p) {
    Path frame(RoundedRect(12, 12, W(p) - 24, H(p) - 24, 24));
    p.Fill(frame, Color{1, 1, 1, 0.12f});
    Path ring = Path(RoundedRect(12, 12, W(p) - 24, H(p) - 24, 24));
    // The glow band lies between rectangles inset by 6 and 18 pixels, centred on the frame at 12,
    // so it spreads to both sides of the crisp ring drawn over it.
    p.SoftFill(Path(RoundedRect(6, 6, W(p) - 12, H(p) - 12, 28))
                   .AddHole(RoundedRect(18, 18, W(p) - 36, H(p) - 36, 20)),
               8, Hex(0xFFF6C8), 0.8f);
    p.StrokePath(ring, 5, Hex(0xFFFBE6));
}

void PaintMergeMarker(Painter& p) {
    Color green = Hex(0x5CF07A);
    // The colour is rebuilt from its channels to give the wash its own low alpha, which keeps the
    // bay underneath readable.
    p.Fill(Path(RoundedRect(12, 12, W(p) - 24, H(p) - 24, 24)), Color{green.r, green.g, green.b, 0.2f});
    p.SoftFill(Path(RoundedRect(6, 6, W(p) - 12, H(p) - 12, 28))
                   .AddHole(RoundedRect(18, 18, W(p) - 36, H(p) - 36, 20)),
               8, green, 0.9f);
    p.StrokePath(Path(RoundedRect(12, 12, W(p) - 24, H(p) - 24, 24)), 5, Lighter(green, 0.5f));
    // Double chevron at the bottom edge: "goes up a level".
    for (float k : {0.0f, 1.0f}) {
        // The second chevron sits 12 pixels below the first. As each is 7 thick vertically, about
        // 5 pixels stay open between them, before the dark outline takes its share.
        Polyline c = RoundedPolygon(Chevron(W(p) / 2, H(p) - 44 + k * 12, 34, 18, 7), 2);
        p.StrokePath(Path(c), 3, Hex(0x1D6B33));
        p.Fill(Path(c), Color::White());
    }
}

void PaintLevelBadge(Painter& p) {
    // Greys only, so the renderer can tint it with a colour per level.
    Point c{W(p) / 2, H(p) / 2};
    // Leaves 4 pixels between disc and canvas edge for the shadow. The light disc is another 4
    // smaller, which makes the dark disc below it show as a rim.
    float r = W(p) / 2 - 4;
    p.DropShadow(Path(Circle(c, r)), 0, 2, 3, Color{0, 0, 0, 0.4f});
    p.Fill(Path(Circle(c, r)), Hex(0x2A2D38));
    p.Fill(Path(Circle(c, r - 4)), Paint::Linear({0, c.y - r}, {0, c.y + r}, Color::White(), Hex(0xC9CED8)));
    p.Fill(Path(Ellipse({c.x, c.y - r * 0.45f}, r * 0.6f, r * 0.3f)), Color{1, 1, 1, 0.5f});
}

void PaintGiftWrap(Painter& p) {
    BoxGroundShadow(p, 0.12f, 0.35f);
    auto faces = iso::VisibleBoxFaces(kBoxLength, kBoxWidth, kBoxHeight);
    Color paper = Hex(0xE9435A), ribbon = Hex(0xFFD34D), outline = Hex(0x5A1624);
    // Stroked before the faces, which then cover its inner part; only the outside of the box keeps
    // the heavy outline.
    p.StrokePath(Path(BoxSilhouette(faces)), 5, outline);
    for (const iso::BoxFace& f : faces) {
        Color c = iso::Lit(paper, f.normal);
        p.Fill(Path(f.screen), c);
        // Neighbouring faces each cover their shared edge pixels only partly, which would let the
        // background shine through as a hairline. A thin stroke in the face's own colour closes
        // that seam.
        p.Stroke(f.screen, true, 1, c);
        // Lasts for this face only. Dots and ribbons may run past the face's edges and are cut off
        // here.
        ClipScope clip(p, Path(f.screen));
        // Polka dots on the paper.
        for (float u = 0.15f; u < 1; u += 0.3f)
            for (float v = 0.12f; v < 1; v += 0.25f)
                p.Fill(Path(iso::QuadEllipse(f.corners, u, v + (std::fmod(u * 10, 2) > 1 ? 0.12f : 0), 0.05f,
                                             0.035f)),
                       Color{1, 1, 1, 0.25f});
        // Ribbon bands: across every face through the middle.
        Color band = iso::Lit(ribbon, f.normal);
        // The top face carries two crossing bands, the sides a single one along u at half of v.
        // The range -0.1 to 1.1 overshoots the face on purpose, so that the clip and not the
        // band's own soft end forms the edge.
        if (f.normal.z > 0.5f) {
            p.Fill(Path(iso::QuadRect(f.corners, 0.44f, 0.56f, -0.1f, 1.1f)), band);
            p.Fill(Path(iso::QuadRect(f.corners, -0.1f, 1.1f, 0.43f, 0.57f)), band);
        } else {
            p.Fill(Path(iso::QuadRect(f.corners, -0.1f, 1.1f, 0.43f, 0.57f)), band);
        }
        p.SoftFill(Path(iso::QuadRect(f.corners, 0.78f, 0.92f, 0.05f, 0.95f)), 3, Color::White(), 0.12f);
    }
    // Bow on the top centre: two loops and a knot.
    Point top = iso::Project({0, 0, kBoxHeight});
    for (float side : {-1.0f, 1.0f}) {
        // The offset equals the long radius, so both loops reach in towards the centre; position
        // and tilt change sign with `side` to mirror them. The knot is painted last and covers
        // where loops and tails meet.
        Polyline loop = Ellipse({top.x + side * 17, top.y - 10}, 17, 11, side * -0.5f);
        p.StrokePath(Path(loop), 4, Hex(0x7A5410));
        p.Fill(Path(loop),
               Paint::Linear({0, top.y - 22}, {0, top.y}, Lighter(ribbon, 0.3f), Darker(ribbon, 0.15f)));
        p.Fill(Path(Ellipse({top.x + side * 17, top.y - 10}, 7, 4, side * -0.5f)), Darker(ribbon, 0.35f));
    }
    for (float side : {-1.0f, 1.0f}) {
        Polyline tail = {{top.x, top.y - 2}, {top.x + side * 14, top.y + 16}, {top.x + side * 5, top.y + 14}};
        p.StrokePath(Path(tail), 3, Hex(0x7A5410));
        p.Fill(Path(tail), Darker(ribbon, 0.1f));
    }
    p.StrokePath(Path(Circle({top.x, top.y - 6}, 7)), 3, Hex(0x7A5410));
    p.Fill(Path(Circle({top.x, top.y - 6}, 7)), Lighter(ribbon, 0.2f));
}

void PaintCrate(Painter& p) {
    BoxGroundShadow(p, 0.12f, 0.35f);
    auto faces = iso::VisibleBoxFaces(kBoxLength, kBoxWidth, kBoxHeight);
    Color wood = Hex(0xD39A55), frame = Hex(0xA8692F), outline = Hex(0x4A2A12);
    p.StrokePath(Path(BoxSilhouette(faces)), 5, outline);
    for (const iso::BoxFace& f : faces) {
        Color c = iso::Lit(wood, f.normal);
        p.Fill(Path(f.screen), c);
        p.Stroke(f.screen, true, 1, c);
        ClipScope clip(p, Path(f.screen));
        // On the top face the planks run along u, on the sides along v; seams and grain below both
        // choose their direction by this.
        bool top = f.normal.z > 0.5f;
        // Planks: seams along the face.
        for (float s = 0.25f; s < 1; s += 0.25f) {
            // s takes 0.25, 0.5 and 0.75, which gives three seams and four equal planks. The ends
            // overshoot the face and are clipped.
            Polyline seam = top ? Polyline{iso::Project(iso::OnQuad(f.corners, -0.1f, s)),
                                           iso::Project(iso::OnQuad(f.corners, 1.1f, s))}
                                : Polyline{iso::Project(iso::OnQuad(f.corners, s, -0.1f)),
                                           iso::Project(iso::OnQuad(f.corners, s, 1.1f))};
            p.Stroke(seam, false, 1.6f, Color{0.25f, 0.12f, 0.03f, 0.45f});
        }
        // Grain streaks.
        for (float s = 0.12f; s < 1; s += 0.25f) {
            // Starting at 0.12 with the same step puts one streak close to the middle of each
            // plank, such as 0.12 in the plank from 0 to 0.25.
            Polyline grain = top ? Polyline{iso::Project(iso::OnQuad(f.corners, 0.2f, s)),
                                            iso::Project(iso::OnQuad(f.corners, 0.55f, s))}
                                 : Polyline{iso::Project(iso::OnQuad(f.corners, s, 0.25f)),
                                            iso::Project(iso::OnQuad(f.corners, s, 0.6f))};
            p.Stroke(grain, false, 1, Color{1, 0.9f, 0.7f, 0.25f});
        }
        // Frame round the edge and a diagonal brace.
        Color fc = iso::Lit(frame, f.normal);
        // A fraction of the face, not a pixel width: bars along a longer side come out wider.
        // Frame, brace and nails are all placed from it.
        const float b = 0.1f;
        for (auto [u0, u1, v0, v1] :
             {std::array<float, 4>{-0.1f, b, -0.1f, 1.1f}, std::array<float, 4>{1 - b, 1.1f, -0.1f, 1.1f},
              std::array<float, 4>{-0.1f, 1.1f, -0.1f, b}, std::array<float, 4>{-0.1f, 1.1f, 1 - b, 1.1f}})
            p.Fill(Path(iso::QuadRect(f.corners, u0, u1, v0, v1)), fc);
        if (!top) {
            // A slanted four-sided strip through (0.1, 0.12), (0.1, 0.22), (0.9, 0.88) and (0.9,
            // 0.78). Its ends lie on the inner edges of the frame, and the points go round in
            // order so the strip does not cross itself.
            Polyline brace = iso::Project(
                {iso::OnQuad(f.corners, b, b + 0.02f), iso::OnQuad(f.corners, b, b + 0.12f),
                 iso::OnQuad(f.corners, 1 - b, 1 - b - 0.02f), iso::OnQuad(f.corners, 1 - b, 1 - b - 0.12f)});
            p.Fill(Path(brace), fc);
        }
        // Nails at the frame corners.
        for (float u : {b / 2, 1 - b / 2})
            for (float v : {b / 2, 1 - b / 2})
                p.Fill(Path(iso::QuadEllipse(f.corners, u, v, 0.018f, 0.014f, 10)), Hex(0x3A2612));
        // Still under the face's clip, so only the inner part of this line shows.
        p.StrokePath(Path(f.screen), 1.5f, Color{0.2f, 0.1f, 0.02f, 0.6f});
    }
    // A question mark stamp on the near side: what is inside?
    const iso::BoxFace& side = faces[1];
    // Painted after the loop, when no face clip is active any more, and placed through the face's
    // corners so it follows the projection.
    Point c = iso::Project(iso::OnQuad(side.corners, 0.55f, 0.5f));
    // Runs from -189° over the top to 81°, that is from the left, round the right side and almost
    // to the bottom. The extra point then draws the short stem, and the dot sits 7 pixels below
    // its end.
    Polyline hook = Arc({c.x, c.y - 7}, 7, -kPi * 1.05f, kPi * 0.45f);
    hook.push_back({c.x, c.y + 4});
    p.Stroke(hook, false, 5, Color{0.3f, 0.15f, 0.04f, 0.7f});
    p.Fill(Path(Circle({c.x, c.y + 11}, 2.8f)), Color{0.3f, 0.15f, 0.04f, 0.7f});
}

void PaintCrateShadow(Painter& p) {
    // Only the shadow, wider and darker than the one under the gift and crate pictures: half sizes
    // 1.95 × 1.35.
    BoxGroundShadow(p, 0.2f, 0.45f);
}

void PaintStartLine(Painter& p) {
    Path band(RoundedRect(3, 6, W(p) - 6, H(p) - 12, 8));
    p.DropShadow(band, 0, 2, 3, Color{0, 0, 0, 0.35f});
    p.Fill(band, Paint::Linear({0, 6}, {0, H(p) - 6}, Hex(0x49E27F), Hex(0x22A954)));
    p.StrokePath(band, 2.5f, Hex(0xEFFFF3));
    // Chevrons pointing the way the cars leave (up).
    int count = 5;
    for (int i = 0; i < count; ++i) {
        // The half step centres each chevron in its fifth of the width: 10%, 30%, 50%, 70% and
        // 90%.
        float cx = W(p) * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        Polyline c = RoundedPolygon(Chevron(cx, 12, 26, 20, 7), 1.5f);
        p.Fill(Path(c), Color{1, 1, 1, 0.95f});
    }
}

void PaintFinishLine(Painter& p) {
    const int rows = 2, cols = 12;
    const float x0 = 4, y0 = 4, bandW = W(p) - 8, bandH = H(p) - 12;
    float cell = bandW / static_cast<float>(cols), h = bandH / static_cast<float>(rows);
    Path band(RoundedRect(x0, y0, bandW, bandH, 3));
    p.DropShadow(band, 0, 2, 3, Color{0, 0, 0, 0.35f});
    p.Fill(band, Hex(0xF7F7F2));
    {
        // Trims the corner squares to the band's rounded corners. The block ends before the border
        // is stroked, as the clip would otherwise cut off the border's outer part.
        ClipScope clip(p, band);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if ((r + c) % 2)
                    p.Fill(Path(RoundedRect(x0 + cell * static_cast<float>(c), y0 + h * static_cast<float>(r),
                                            cell, h, 0)),
                           Hex(0x1E2028));
    }
    p.StrokePath(band, 1.5f, Hex(0x1E2028));
}

namespace {
// Shared by the full and the empty arrow, so on canvases of equal size both outlines coincide
// exactly.
Polyline GaugeArrow(const Painter& p) {
    return RoundedPolygon(Chevron(W(p) / 2, 6, W(p) - 12, H(p) - 12, 22), 5);
}
}  // namespace

void PaintArrowFill(Painter& p) {
    Path arrow(GaugeArrow(p));
    p.DropShadow(arrow, 0, 3, 4, Color{0, 0, 0, 0.35f});
    p.StrokePath(arrow, 5, Hex(0x1E5B26));
    p.Fill(arrow, Paint::Linear({0, 6}, {0, H(p) - 6}, Hex(0xC8FF5A), Hex(0x38C948)));
    // Limits the highlight, a plain rectangle over the upper 42% of the canvas, to the arrow.
    ClipScope clip(p, arrow);
    p.Fill(Path(RoundedRect(0, 0, W(p), H(p) * 0.42f, 0)), Color{1, 1, 1, 0.25f});
}

void PaintArrowEmpty(Painter& p) {
    Path arrow(GaugeArrow(p));
    p.Fill(arrow, Color{0.05f, 0.07f, 0.1f, 0.45f});
    // Here the stroke follows the fill, unlike in the full arrow, so its whole width stays
    // visible.
    p.StrokePath(arrow, 3, Color{1, 1, 1, 0.55f});
}

void PaintBonusSign(Painter& p) {
    Path plate(RoundedRect(8, 10, W(p) - 16, H(p) - 22, 22));
    p.DropShadow(plate, 0, 5, 7, Color{0, 0, 0, 0.4f});
    p.StrokePath(plate, 6, Hex(0x6A3A05));
    p.Fill(plate, Paint::Linear({0, 10}, {0, H(p) - 12}, Hex(0xFFD44F), Hex(0xF08A1C)));
    // Inset by 8 pixels from the plate on every side: the plate spans y from 10 to H - 12, this
    // one from 18 to H - 20.
    Path inner(RoundedRect(16, 18, W(p) - 32, H(p) - 38, 15));
    p.Fill(inner, Paint::Linear({0, 18}, {0, H(p) - 20}, Hex(0xB3520E), Hex(0xD9741A)));
    p.InnerShadow(inner, 0, 3, 5, Color{0, 0, 0, 0.35f});
    p.StrokePath(inner, 2, Color{1, 1, 0.8f, 0.6f});
    {
        // The gloss ellipse is wider than the plate and centred above its top, so the clip leaves
        // just a curved sheen down to y = 26. The block must close before the stars: their lower
        // tips reach about H - 7, below the plate's edge at H - 12.
        ClipScope clip(p, plate);
        p.Fill(Path(Ellipse({W(p) / 2, 8}, W(p) * 0.6f, 18)), Color{1, 1, 1, 0.25f});
    }
    // Small stars at both ends frame the text.
    for (float x : {24.0f, W(p) - 24}) {
        Polyline s = Star({x, H(p) - 16}, 11, 5, 5, -kPi / 2);
        p.StrokePath(Path(s), 3, Hex(0x6A3A05));
        p.Fill(Path(s), Hex(0xFFF1A8));
    }
}

}  // namespace app::art
