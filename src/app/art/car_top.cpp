// The racing car from above, nose up. Same proportions as the parked car: the body's plan, the
// glasshouse from windscreen base to rear window, wheels peeking out at the sides.
#include <algorithm>
#include <cmath>

#include "app/art/car_art.h"
#include "app/art/car_shape.h"

namespace app::art {
namespace {

// At this scale a body of the default length 4 is 116 pixels long and the default width 1.8 is
// about 52 pixels across. Ellipse sizes, line widths and corner radii written as plain numbers
// below are already pixels and do not follow it.
constexpr float kScale = 29;  // pixels per unit
constexpr Point kCentre{kCarTopWidth / 2.0f, kCarTopHeight / 2.0f};

// Holds one look and its shape, and paints them in layers through Draw. The part painters work in
// car units and turn points into pixels with At, so changing a proportion in CarShape moves the
// related parts together.
class TopCarPainter {
  public:
    // The half width is taken from the shape, so s_ must stay declared before hw_, as members are
    // initialised in declaration order. The look is kept by reference and must outlive the
    // painter.
    TopCarPainter(Painter& painter, const CarLook& look)
        : p_(painter), look_(look), s_(ShapeOf(look.body)), hw_(s_.width / 2) {
        outline_ = Color::Lerp(Darker(look.paint, 0.7f), Hex(0x1B1E2B), 0.55f);
    }

    // The order is the stacking order, each call painting over the earlier ones. Wheels come
    // before the body so that only their outer edges show, and the roof gear comes last because it
    // sits on the cabin.
    void Draw() {
        Path body(Plan());
        if (look_.underglow) p_.SoftFill(body, 12, look_.glow, 0.85f);
        p_.DropShadow(body, 3, 5, 7, Color{0.04f, 0.05f, 0.1f, 0.4f});
        Wheels();
        p_.StrokePath(body, 4, outline_);
        BodyPaint(body);
        {
            // Stripes run past both ends of the car and the lamp glow spills over the nose, so
            // these layers are cut to the body. The scope ends before the mirrors and spoiler,
            // which may stick out past the sides.
            ClipScope clip(p_, body);
            if (look_.racingStripes) Stripes();
            Bonnet();
            Lamps();
        }
        Mirrors();
        Cabin();
        Spoiler();
        RoofGear();
    }

  private:
    // Car space (x forward from the tail, y to the left) to the picture.
    Point At(float x, float y) const {
        // The middle of the car's length lands on the picture's centre, and both axes flip because
        // picture y grows downwards. With length 4, the nose point At(4, 0) is 2 * 29 = 58 pixels
        // above the centre, and a positive y lands left of it.
        return {kCentre.x - y * kScale, kCentre.y - (x - s_.length / 2) * kScale};
    }

    // The outline goes round from the nose's left corner over the right side and the tail. The
    // body has its full width between the two axles and narrows from there to the nose and tail
    // widths.
    Polyline Plan() const {
        float hn = hw_ * s_.noseWidth, ht = hw_ * s_.tailWidth;
        Polyline corners = {
            At(s_.length, hn), At(s_.length, -hn), At(s_.frontWheelX, -hw_), At(s_.rearWheelX, -hw_),
            At(0, -ht),        At(0, ht),          At(s_.rearWheelX, hw_),   At(s_.frontWheelX, hw_)};
        float rn = s_.noseRound * kScale, rt = s_.tailRound * kScale;
        // The radii pair up with the corners by position, so reordering one list means reordering
        // the other. The nose and tail values are scaled to pixels first, while the 30s at the
        // axles are pixels already and soften the bend in the sides.
        return RoundedPolygon(corners, {rn, rn, 30, 30, rt, rt, 30, 30});
    }

    void Wheels() {
        for (auto [x, scale] :
             {std::pair{s_.rearWheelX, s_.rearWheelScale}, std::pair{s_.frontWheelX, 1.0f}}) {
            float r = s_.wheelRadius * scale;
            // Tyres scaled up at the rear also get 15 percent wider, while a scale of 1 or less
            // keeps the plain width.
            float tw = s_.tyreWidth * (scale > 1 ? 1.15f : 1.0f);
            for (float side : {1.0f, -1.0f}) {
                // Puts the tyre's outer edge 0.1 units, about 3 pixels, beyond the body side
                // whatever the tyre width, since half the width is taken off and added again at
                // the edge.
                float yc = side * (hw_ - tw / 2 + 0.1f);
                Point a = At(x + r * 0.95f, yc + tw / 2), b = At(x - r * 0.95f, yc - tw / 2);
                Polyline tyre = RoundedRect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                                            std::fabs(b.y - a.y), 3);
                p_.StrokePath(Path(tyre), 3, outline_);
                p_.Fill(Path(tyre), Hex(0x23252C));
                // Tread lines.
                for (int i = 1; i < 4; ++i) {
                    // Three lines at one, two and three quarters of the tyre's length, each kept a
                    // pixel short of the sides.
                    float yy = std::min(a.y, b.y) + std::fabs(b.y - a.y) * static_cast<float>(i) / 4;
                    p_.Stroke({{std::min(a.x, b.x) + 1, yy}, {std::max(a.x, b.x) - 1, yy}}, false, 1,
                              Hex(0x3A3D46));
                }
                if (look_.rimStyle >= 5) {
                    Point c = At(x, yc);
                    // The glow is centred on the tyre, and the body painted later covers the part
                    // that reaches under it.
                    p_.SoftFill(Path(Ellipse(c, 4, 8)), 4, look_.glow, 0.8f);
                }
            }
        }
    }

    void BodyPaint(const Path& body) {
        Color base = look_.paint;
        Point left = At(s_.length / 2, hw_), right = At(s_.length / 2, -hw_);
        // The blend runs across the car, so the left side catches the light, with its brightest
        // band at 16 percent of the width, and the right side falls into shade. The shoulder lines
        // below follow the same light, white on the left and dark on the right.
        Paint shade = Paint::Linear(left, right,
                                    {{0, Scaled(base, 0.8f)},
                                     {0.16f, Lighter(base, look_.metallic ? 0.3f : 0.15f)},
                                     {0.45f, base},
                                     {0.8f, Scaled(base, 0.92f)},
                                     {1, Scaled(base, 0.68f)}});
        p_.Fill(body, shade);
        // Shoulder lines a little inside the edge give the body its curve.
        ClipScope clip(p_, body);
        for (float side : {1.0f, -1.0f}) {
            Polyline line = {At(s_.length - 0.5f, side * hw_ * 0.8f),
                             At(s_.frontWheelX - 0.2f, side * hw_ * 0.86f),
                             At(s_.rearWheelX + 0.2f, side * hw_ * 0.86f), At(0.35f, side * hw_ * 0.8f)};
            p_.Stroke(line, false, 1.5f, side > 0 ? Color{1, 1, 1, 0.3f} : Color{0, 0, 0, 0.18f});
        }
    }

    // Paints in fixed car positions and relies on the caller's clip to trim it. Cabin calls it
    // again for the roof, and the bands line up with those on the body because both use the same
    // coordinates.
    void Stripes() {
        float inner = 0.07f * s_.width, outer = 0.17f * s_.width;
        for (float side : {1.0f, -1.0f}) {
            // Both ends overrun the car by half a unit so that the clip decides where the stripe
            // stops. At width 1.8 each band runs from 0.126 to 0.306 units off the centre line, or
            // about 4 to 9 pixels.
            Point a = At(s_.length + 0.5f, side * inner), b = At(-0.5f, side * outer);
            p_.Fill(Path(Polyline{{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}}), look_.accent);
        }
        // Rally adds one orange band on the left only, and it shows only when racing stripes are
        // on, as both callers test that flag.
        if (look_.livery == CarLivery::Rally) {
            Point a = At(s_.length + 0.5f, 0.32f * s_.width), b = At(-0.5f, 0.36f * s_.width);
            p_.Fill(Path(Polyline{{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}}), Hex(0xFF8A1F));
        }
    }

    void Bonnet() {
        // The bonnet runs from the windscreen base to the nose, and the details below are placed
        // forward from that base.
        float x0 = s_.cabin[1].x, x1 = s_.length;
        // Bonnet gleam.
        Point g = At((x0 + x1) / 2 + 0.1f, hw_ * 0.3f);
        p_.SoftFill(Path(Ellipse(g, 6, 10)), 5, Color::White(), look_.metallic ? 0.45f : 0.28f);
        if (look_.body == CarBody::Muscle) {
            // The first point is further forward and further left, which makes it the top left
            // corner in the picture, so the width and height taken from the differences are
            // positive.
            Point a = At(x0 + 1.05f, 0.3f * hw_), b = At(x0 + 0.35f, -0.3f * hw_);
            Polyline scoop = RoundedRect(a.x, a.y, b.x - a.x, b.y - a.y, 3);
            p_.StrokePath(Path(scoop), 2.5f, outline_);
            p_.Fill(Path(scoop), look_.chrome ? Hex(0x30333B) : Lighter(look_.paint, 0.1f));
            Point m0 = At(x0 + 1.05f, 0.22f * hw_), m1 = At(x0 + 0.95f, -0.22f * hw_);
            p_.Fill(Path(RoundedRect(m0.x, m0.y, m1.x - m0.x, m1.y - m0.y, 1.5f)), Hex(0x111216));
        }
        if (look_.body == CarBody::Sports || look_.body == CarBody::Supercar) {
            for (float side : {1.0f, -1.0f}) {
                for (float k : {0.0f, 0.16f}) {
                    // Two slits on each side, the second 0.16 units nearer the windscreen, with
                    // their outer ends swept back by 0.3 units.
                    Polyline slit = {At(x0 + 0.85f - k, side * 0.32f * hw_),
                                     At(x0 + 0.55f - k, side * 0.55f * hw_)};
                    p_.Stroke(slit, false, 2, Color{0, 0, 0, 0.35f});
                }
            }
        }
        if (look_.body == CarBody::Future) {
            for (float side : {1.0f, -1.0f}) {
                Polyline line = {At(s_.length - 0.35f, side * hw_ * 0.78f), At(0.3f, side * hw_ * 0.86f)};
                // The wide translucent stroke goes down first as a halo and the thin bright one on
                // top as its core.
                p_.Stroke(line, false, 5, Color{look_.glow.r, look_.glow.g, look_.glow.b, 0.4f});
                p_.Stroke(line, false, 1.8f, Lighter(look_.glow, 0.5f));
            }
        }
    }

    void Lamps() {
        float hn = hw_ * s_.noseWidth;
        for (float side : {1.0f, -1.0f}) {
            // The Future body has light strips across nose and tail instead of separate lamps,
            // painted after this loop.
            if (look_.body == CarBody::Future) break;
            Point c = At(s_.length - 0.1f, side * hn * 0.7f);
            float w = look_.body == CarBody::Supercar || look_.body == CarBody::Sports ? 7 : 6;
            p_.Fill(Path(Ellipse(c, w, 3)), Hex(0xFFF4D0));
            // Moved 3 pixels forward, the halo is centred almost exactly on the nose edge, so the
            // body clip in Draw cuts off its front part.
            p_.SoftFill(Path(Ellipse(c + Point{0, -3}, w, 3)), 3, Hex(0xFFF0B0), 0.8f);
            Point t = At(0.06f, side * hw_ * s_.tailWidth * 0.72f);
            p_.Fill(Path(Ellipse(t, 6, 2.5f)), Hex(0xE8343C));
        }
        if (look_.body == CarBody::Future) {
            Point a = At(s_.length - 0.05f, hn * 0.75f), b = At(s_.length - 0.05f, -hn * 0.75f);
            p_.Stroke({a, b}, false, 5, Color{look_.glow.r, look_.glow.g, look_.glow.b, 0.5f});
            p_.Stroke({a, b}, false, 2, Lighter(look_.glow, 0.6f));
            Point c = At(0.05f, s_.tailWidth * hw_ * 0.7f), d = At(0.05f, -s_.tailWidth * hw_ * 0.7f);
            p_.Stroke({c, d}, false, 3, Hex(0xFF3B5C));
        }
    }

    void Mirrors() {
        if (look_.body == CarBody::Future) return;
        float x = s_.cabin[1].x - 0.2f;
        for (float side : {1.0f, -1.0f}) {
            // The centre lies just outside the body's widest line, so the mirror needs to be
            // painted without the body clip.
            Point c = At(x, side * (hw_ + 0.06f));
            Polyline m = Ellipse(c, 3.2f, 2.4f);
            p_.StrokePath(Path(m), 2.5f, outline_);
            p_.Fill(Path(m), look_.paint);
        }
    }

    void Cabin() {
        // The shape must supply all four points in this order, as they are read by index here and
        // in Bonnet, Mirrors and RoofGear.
        const Polyline& c = s_.cabin;  // rear base, front base, roof front, roof rear
        float wb = hw_ * s_.cabinBaseWidth, wr = hw_ * s_.cabinRoofWidth;
        bool canopy = look_.body == CarBody::Future;
        // The glass covers the whole cabin from windscreen base to rear base, slightly narrower in
        // front. The roof panel then goes on top, and the glass left showing around it forms the
        // windows.
        Polyline glass = {At(c[1].x, wb * 0.92f), At(c[1].x, -wb * 0.92f), At(c[0].x, -wb), At(c[0].x, wb)};
        glass = RoundedPolygon(glass, canopy ? 14 : 6);
        Color glassDark = canopy ? Color::Lerp(Hex(0x1A1F3A), look_.glow, 0.15f) : Hex(0x1E2940);
        Color glassLight = canopy ? Color::Lerp(Hex(0x3B4D86), look_.glow, 0.35f) : Hex(0x56779F);
        p_.StrokePath(Path(glass), 2, Darker(look_.paint, 0.5f));
        p_.Fill(Path(glass), Paint::Linear(At(c[1].x, 0), At(c[0].x, 0), glassLight, glassDark));
        {
            ClipScope clip(p_, Path(glass));
            // Reflection slanting across the windscreen.
            Point a = At(c[1].x, wb), b = At(c[2].x, -wb);
            p_.Fill(Path(Polyline{{a.x, a.y - 4}, {b.x, a.y - 10}, {b.x, a.y - 14}, {a.x, a.y - 8}}),
                    Color{1, 1, 1, 0.25f});
        }
        // A canopy is all glass, so it gets a gleam and skips the roof panel, its stripes and the
        // chrome trim.
        if (canopy) {
            Point g = At((c[2].x + c[3].x) / 2, wr * 0.3f);
            p_.SoftFill(Path(Ellipse(g, 4, 9)), 3, Color::White(), 0.45f);
            return;
        }
        // The roof panel between the windscreen top and the rear window top.
        Polyline roof = {At(c[2].x, wr), At(c[2].x, -wr), At(c[3].x, -wr), At(c[3].x, wr)};
        roof = RoundedPolygon(roof, 5);
        // Only the sideways position matters here, as both points share the same height in the
        // picture and the blend runs straight across.
        Point l = At(0, wr), r = At(0, -wr);
        p_.Fill(Path(roof), Paint::Linear(l, r,
                                          {{0, Lighter(look_.paint, 0.2f)},
                                           {0.5f, Lighter(look_.paint, 0.08f)},
                                           {1, Scaled(look_.paint, 0.85f)}}));
        p_.StrokePath(Path(roof), 1.2f, Darker(look_.paint, 0.35f));
        if (look_.racingStripes) {
            ClipScope clip(p_, Path(roof));
            // The glass and roof have covered the stripes painted on the body, so they are
            // repeated inside the roof's outline.
            Stripes();
        }
        if (look_.chrome) p_.StrokePath(Path(glass), 1, Hex(0xE8ECF2));
    }

    void Spoiler() {
        // A hatchback gets no wing here even when the look asks for a spoiler.
        if (!look_.spoiler || look_.body == CarBody::Hatchback) return;
        Color wing =
            look_.livery == CarLivery::Plain && look_.body != CarBody::Future ? Hex(0x2A2D37) : look_.paint;
        // On a supercar the wing reaches 4 percent past the body's half width, while on the others
        // it stays inside it.
        float reach = look_.body == CarBody::Supercar ? hw_ * 1.04f : hw_ * 0.94f;
        Point a = At(0.42f, reach), b = At(0.04f, -reach);
        Polyline bar = RoundedRect(a.x, a.y, b.x - a.x, b.y - a.y, 3);
        p_.StrokePath(Path(bar), 3, outline_);
        p_.Fill(Path(bar), Paint::Linear({a.x, a.y}, {a.x, b.y}, Lighter(wing, 0.25f), wing));
    }

    void RoofGear() {
        if (look_.livery != CarLivery::Taxi && look_.livery != CarLivery::Police) return;
        float xm = (s_.cabin[2].x + s_.cabin[3].x) / 2;
        if (look_.livery == CarLivery::Taxi) {
            Point a = At(xm + 0.2f, 0.3f), b = At(xm - 0.2f, -0.3f);
            Polyline sign = RoundedRect(a.x, a.y, b.x - a.x, b.y - a.y, 2);
            p_.StrokePath(Path(sign), 2, outline_);
            p_.Fill(Path(sign), Hex(0xFFF0B8));
            return;
        }
        float reach = hw_ * s_.cabinRoofWidth * 0.85f;
        // Only the x of the middle point is used, to split the bar at the centre line into a red
        // left half and a blue right half.
        Point a = At(xm + 0.16f, reach), m = At(xm - 0.16f, 0), b = At(xm - 0.16f, -reach);
        Polyline bar = RoundedRect(a.x, a.y, b.x - a.x, b.y - a.y, 2.5f);
        p_.StrokePath(Path(bar), 2.5f, outline_);
        p_.Fill(Path(Polyline{{a.x, a.y}, {m.x, a.y}, {m.x, b.y}, {a.x, b.y}}), Hex(0xF0343C));
        p_.Fill(Path(Polyline{{m.x, a.y}, {b.x, a.y}, {b.x, b.y}, {m.x, b.y}}), Hex(0x2F6BFF));
        p_.SoftFill(Path(Circle({a.x + 3, (a.y + b.y) / 2}, 7)), 6, Hex(0xFF5A5A), 0.5f);
        p_.SoftFill(Path(Circle({b.x - 3, (a.y + b.y) / 2}, 7)), 6, Hex(0x5A8CFF), 0.5f);
    }

    Painter& p_;
    const CarLook& look_;
    CarShape s_;
    float hw_;
    Color outline_;
};

}  // namespace

void PaintCarTop(Painter& painter, const CarLook& look) {
    TopCarPainter(painter, look).Draw();
}

}  // namespace app::art
