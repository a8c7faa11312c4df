// The parked car: each body is a side silhouette extruded across the car's width (the glasshouse
// narrower towards the roof), seen from above the front-left corner with a fixed orthographic
// view. Faces are lit by one light from the upper left, sorted far to near, and outlined as a whole,
// which gives the chunky toy-like look. Details are placed on the faces they belong to.
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/art/car_art.h"
#include "app/art/car_shape.h"
#include "app/art/car_wheels.h"
#include "app/art/iso_view.h"

namespace app::art {
namespace {

using engine::Vec3;
using iso::Dot;
using iso::Lit;
using iso::Normalized;
using iso::OnQuad;
using iso::Project;
using iso::QuadEllipse;
using iso::QuadRect;

constexpr float kPi = 3.14159265358979323846f;
const Vec3 kToViewer = iso::ToViewer();

struct Face {
    std::vector<Vec3> corners;
    Vec3 normal;
    Polyline screen;
    float depth = 0;
    bool visible = false;
};

// The corners must not be empty, since their average gives the depth. They are moved into the face
// last because the depth and the projection still read them.
Face MakeFace(std::vector<Vec3> corners, Vec3 normal) {
    Face f;
    f.normal = Normalized(normal);
    // The small margin above zero also drops faces seen almost edge-on, which would show as
    // slivers.
    f.visible = Dot(f.normal, kToViewer) > 0.02f;
    Vec3 centre;
    for (const Vec3& c : corners) centre += c;
    f.depth = iso::Depth(centre / static_cast<float>(corners.size()));
    f.screen = Project(corners);
    f.corners = std::move(corners);
    return f;
}

// A side silhouette (x, z) swept across the car between -halfWidth(z) and +halfWidth(z).
struct Solid {
    std::vector<Face> strips;  // visible ones, far to near
    Face nearSide;             // the face towards the viewer (+y)
};

// The profile must run anticlockwise, with the height in each point's y, or the strip normals
// would point inwards and the wrong strips would be kept. Each edge becomes a strip from the near
// side to the far side, and its near corners together form the near side. The far side is not
// built, as it faces away.
Solid Extrude(const Polyline& profile, const std::function<float(float)>& halfWidth, float xShift) {
    Solid solid;
    const size_t n = profile.size();
    std::vector<Vec3> nearCorners;
    for (size_t i = 0; i < n; ++i) {
        Point a = profile[i], b = profile[(i + 1) % n];
        float ha = halfWidth(a.y), hb = halfWidth(b.y);
        Vec3 na{a.x + xShift, ha, a.y}, nb{b.x + xShift, hb, b.y};
        Vec3 fa{a.x + xShift, -ha, a.y}, fb{b.x + xShift, -hb, b.y};
        nearCorners.push_back(na);
        // The outward normal of an anticlockwise silhouette edge (dx, dz) is (dz, -dx).
        Face strip = MakeFace({na, nb, fb, fa}, {b.y - a.y, 0, -(b.x - a.x)});
        if (strip.visible) solid.strips.push_back(std::move(strip));
    }
    // Smaller depth is farther away. Callers paint the strips in this order, so nearer ones cover
    // farther ones.
    std::sort(solid.strips.begin(), solid.strips.end(),
              [](const Face& a, const Face& b) { return a.depth < b.depth; });
    // The near side leans in by the taper of the half width.
    float z0 = profile.front().y, z1 = z0;
    for (Point p : profile) {
        z0 = std::min(z0, p.y);
        z1 = std::max(z1, p.y);
    }
    // For a half width of 0.8 at the bottom and 0.6 at the top, 0.5 higher, the lean is 0.2 / 0.5
    // = 0.4, so the normal tips upwards and the side catches more light from above. Straight sides
    // and flat profiles give 0.
    float lean = z1 > z0 ? (halfWidth(z0) - halfWidth(z1)) / (z1 - z0) : 0;
    solid.nearSide = MakeFace(std::move(nearCorners), {0, 1, lean});
    return solid;
}

// A circle standing in the car's side plane at y.
std::vector<Vec3> SideCircle(float x, float y, float z, float r, int steps = 40) {
    std::vector<Vec3> pts;
    for (int i = 0; i < steps; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(steps);
        pts.push_back({x + r * std::cos(t), y, z + r * std::sin(t)});
    }
    return pts;
}

// A filled face with its own colour run round the edge, so neighbouring faces leave no seam.
void FillFace(Painter& p, const Polyline& screen, const Paint& paint) {
    p.Fill(Path(screen), paint);
    p.Stroke(screen, true, 1.0f, paint);
}

struct Palette {
    Color paint, dark, outline, glassTop, glassBottom, tyre, trim;
};

Palette PaletteFor(const CarLook& look) {
    Palette pal;
    pal.paint = look.paint;
    pal.dark = Darker(look.paint, 0.45f);
    // The outline stays a very dark relative of the paint instead of one black for all cars.
    pal.outline = Color::Lerp(Darker(look.paint, 0.7f), Hex(0x1B1E2B), 0.55f);
    bool future = look.body == CarBody::Future;
    // Future glass takes some of the car's glow colour, more at the bottom than at the top.
    pal.glassTop = future ? Color::Lerp(Hex(0x1A1F3A), look.glow, 0.15f) : Hex(0x1E2940);
    pal.glassBottom = future ? Color::Lerp(Hex(0x3B4D86), look.glow, 0.35f) : Hex(0x56779F);
    pal.tyre = Hex(0x24262D);
    pal.trim = look.chrome ? Hex(0xDDE3EA) : Hex(0x2C2F38);
    return pal;
}

float InterpolateZ(const Polyline& profile, size_t from, float x) {
    // Height of the silhouette edge from vertex `from` to the next at x (clamped to the edge).
    Point a = profile[from], b = profile[(from + 1) % profile.size()];
    // An upright edge has no single height at x, so the height of its first vertex is used.
    float t = std::fabs(b.x - a.x) > 1e-5f ? std::clamp((x - a.x) / (b.x - a.x), 0.0f, 1.0f) : 0.0f;
    return a.y + (b.y - a.y) * t;
}

class IsoCarPainter {
  public:
    IsoCarPainter(Painter& painter, const CarLook& look)
        : p_(painter),
          look_(look),
          s_(ShapeOf(look.body)),
          pal_(PaletteFor(look)),
          hw_(s_.width / 2),
          shift_(-s_.length / 2) {
        // The rounded outlines are for the solids alone. Rounding adds vertices, so code that
        // needs a particular edge, such as the bonnet or the windscreen, indexes the unrounded
        // shape instead.
        bodyProfile_ = RoundedPolygon(s_.body, s_.bodyRounding);
        cabinProfile_ = RoundedPolygon(s_.cabin, s_.cabinRounding);
        // Cabin vertices 0 and 1 are the sill, rear then front, and 2 and 3 the roof, front then
        // rear. Both heights must be set before the cabin is extruded, because CabinHalfWidth
        // reads them.
        cabinBaseZ_ = std::min(s_.cabin[0].y, s_.cabin[1].y);
        cabinRoofZ_ = std::max(s_.cabin[2].y, s_.cabin[3].y);
        body_ = Extrude(
            bodyProfile_, [this](float) { return hw_; }, shift_);
        cabin_ = Extrude(
            cabinProfile_, [this](float z) { return CabinHalfWidth(z); }, shift_);
        beltZ_ = std::max(s_.body[4].y, s_.body[5].y);
    }

    // There is no depth test, so the order of these calls decides what hides what. Far wheels go
    // under the body, the outline goes under every fill that hides its inner lines, the wing comes
    // before the cabin standing in front of it, and the near wheels come last so that the flank
    // and its arches do not cover them.
    void Draw() {
        GroundShadow();
        FarWheels();
        Outline();
        Body();
        Spoiler();
        Cabin();
        RoofGear();
        NearWheels();
    }

  private:
    // Shape coordinates run from 0 at the rear to the length at the front. The shift puts the
    // middle of the car at x = 0, so on a car 4 long the tail is at -2 and the nose at 2.
    Vec3 At(float x, float y, float z) const { return {x + shift_, y, z}; }

    float CabinHalfWidth(float z) const {
        // The clamp gives heights beyond the glasshouse the width of its nearest end, which the
        // overshooting pillar and the roof gear rely on. With hw_ = 1, base 0.9 and roof 0.7, a
        // point halfway up is 0.8 from the middle. A cabin without height uses the base width.
        float t = cabinRoofZ_ > cabinBaseZ_
                      ? std::clamp((z - cabinBaseZ_) / (cabinRoofZ_ - cabinBaseZ_), 0.0f, 1.0f)
                      : 0;
        return hw_ * (s_.cabinBaseWidth + (s_.cabinRoofWidth - s_.cabinBaseWidth) * t);
    }

    // The quad of silhouette edge i of an unrounded profile, swept across the car: a = near end of
    // vertex i, b = near end of vertex i+1, c and d their far ends.
    std::vector<Vec3> EdgeQuad(const Polyline& profile, size_t i, bool cabin) const {
        // The corner order matches the strips made by Extrude, so positions on either kind of quad
        // mean the same: the first coordinate runs along the edge from vertex i to i+1, the second
        // from near to far.
        Point a = profile[i], b = profile[(i + 1) % profile.size()];
        float ha = cabin ? CabinHalfWidth(a.y) : hw_, hb = cabin ? CabinHalfWidth(b.y) : hw_;
        return {At(a.x, ha, a.y), At(b.x, hb, b.y), At(b.x, -hb, b.y), At(a.x, -ha, a.y)};
    }

    // A wheel is a convex cylinder, so the hull of its two projected end circles is its exact
    // outline. The centre is one radius up, which puts the tyre on the ground at z = 0.
    Polyline Wheel(float x, float r, float yOuter, float yInner) const {
        std::vector<Vec3> pts = SideCircle(x + shift_, yOuter, r, r);
        std::vector<Vec3> inner = SideCircle(x + shift_, yInner, r, r);
        pts.insert(pts.end(), inner.begin(), inner.end());
        return ConvexHull(Project(pts));
    }

    float RearR() const { return s_.wheelRadius * s_.rearWheelScale; }

    void GroundShadow() {
        float grow = 0.14f;
        Polyline foot = Project({At(-grow, hw_ + grow, 0), At(s_.length + grow * 0.5f, hw_ + grow, 0),
                                 At(s_.length + grow * 0.5f, -hw_ - grow, 0), At(-grow, -hw_ - grow, 0)});
        // The glow is laid first and the dark shadow over it, so the car still looks planted on
        // the ground when it is lit from below.
        if (look_.underglow) p_.SoftFill(Path(foot), 14, look_.glow, 0.8f);
        p_.SoftFill(Path(foot), 9, Color{0.05f, 0.06f, 0.1f, 1}, 0.32f);
        for (float x : {s_.rearWheelX, s_.frontWheelX}) {
            Point c = Project(At(x, hw_ - 0.15f, 0));
            p_.SoftFill(Path(Ellipse(c, 13, 5)), 4, Color{0, 0, 0, 1}, 0.35f);
        }
    }

    void FarWheels() {
        for (auto [x, r] : {std::pair{s_.rearWheelX, RearR()}, std::pair{s_.frontWheelX, s_.wheelRadius}}) {
            // These wheels get an outline of their own because Outline covers the near pair alone.
            // The body painted later hides all but what shows beneath and beside it.
            Polyline hull = Wheel(x, r, -hw_ + 0.04f, -hw_ + s_.tyreWidth);
            p_.StrokePath(Path(hull), 4.5f, pal_.outline);
            p_.Fill(Path(hull), Darker(pal_.tyre, 0.3f));
        }
    }

    void Outline() {
        // All near parts go into one path and are stroked together before any is filled. The lines
        // between parts are then covered by the fills of Body, Cabin and NearWheels, and what
        // remains is the edge around the whole car. A new part that should share this edge must be
        // added here and filled later.
        Path all;
        for (const Face& f : body_.strips) all.Add(f.screen);
        all.Add(body_.nearSide.screen);
        for (const Face& f : cabin_.strips) all.Add(f.screen);
        all.Add(cabin_.nearSide.screen);
        for (auto [x, r] : {std::pair{s_.rearWheelX, RearR()}, std::pair{s_.frontWheelX, s_.wheelRadius}})
            all.Add(Wheel(x, r, hw_ - 0.02f, hw_ - s_.tyreWidth));
        p_.StrokePath(all, 4.5f, pal_.outline);
    }

    void Body() {
        for (const Face& f : body_.strips) FillFace(p_, f.screen, Lit(pal_.paint, f.normal, look_.metallic));
        // The flank: light along the shoulder, darker towards the sill.
        Color side = Lit(pal_.paint, body_.nearSide.normal, look_.metallic);
        float mid = s_.length / 2;
        // The ramp runs from the shoulder down to the sill at mid-length, with the plain side
        // colour just past halfway.
        Paint flank = Paint::Linear(Project(At(mid, hw_, beltZ_)), Project(At(mid, hw_, s_.clearance)),
                                    {{0, Lighter(side, 0.12f)}, {0.55f, side}, {1, Darker(side, 0.22f)}});
        FillFace(p_, body_.nearSide.screen, flank);
        Flank();
        Nose();
        Bonnet();
    }

    void Flank() {
        // Everything in this method is cut to the near side of the body, so bands and arches can
        // be drawn too large and still end exactly at its edge.
        ClipScope clip(p_, Path(body_.nearSide.screen));
        const float y = hw_;
        const float bodyH = beltZ_ - s_.clearance;
        // A negative x0 or x1 stands for the matching end of the car plus an overshoot of 0.5. The
        // tail lamp's -0.2 therefore becomes -0.5 as well, which the clip makes invisible.
        auto band = [&](float z0, float z1, float x0 = -1.0f, float x1 = -1.0f) {
            if (x0 < 0) x0 = -0.5f;
            if (x1 < 0) x1 = s_.length + 0.5f;
            return Project({At(x0, y, z0), At(x1, y, z0), At(x1, y, z1), At(x0, y, z1)});
        };
        // Sill shade and shoulder gleam.
        p_.Fill(Path(band(s_.clearance - 0.1f, s_.clearance + 0.09f)), Color{0, 0, 0, 0.22f});
        p_.SoftFill(Path(band(beltZ_ - 0.17f, beltZ_ - 0.11f)), 2, Color::White(),
                    look_.metallic ? 0.55f : 0.35f);

        if (look_.livery == CarLivery::Taxi) {
            // Chequered band along the doors.
            float z0 = s_.clearance + bodyH * 0.42f, h = bodyH * 0.13f;
            float cell = 0.16f;
            for (int row = 0; row < 2; ++row) {
                // The last cell may run past the nose: with a length of 0.5, cells start at 0,
                // 0.16, 0.32 and 0.48, and the clip trims the fourth. Shifting the test by the row
                // staggers the two rows.
                for (int i = 0; cell * static_cast<float>(i) < s_.length; ++i) {
                    if ((i + row) % 2) continue;
                    float x0 = cell * static_cast<float>(i);
                    p_.Fill(Path(band(z0 + h * static_cast<float>(row), z0 + h * static_cast<float>(row + 1),
                                      x0, x0 + cell)),
                            look_.accent);
                }
            }
        } else if (look_.livery == CarLivery::Police) {
            p_.Fill(Path(band(s_.clearance - 0.1f, s_.clearance + bodyH * 0.5f, 1.1f, s_.length - 1.0f)),
                    look_.accent);
        } else if (look_.sideStripe) {
            // Taxi and police cars have taken their own branch by now, so sideStripe changes
            // nothing on them. The orange rally line also depends on it and is not drawn without
            // it.
            float z0 = s_.clearance + bodyH * 0.42f;
            p_.Fill(Path(band(z0, z0 + bodyH * 0.16f)), look_.accent);
            if (look_.livery == CarLivery::Rally)
                p_.Fill(Path(band(z0 - bodyH * 0.14f, z0 - bodyH * 0.06f)), Hex(0xFF8A1F));
        }

        // Wheel arches cut into the flank.
        for (auto [x, r] : {std::pair{s_.rearWheelX, RearR()}, std::pair{s_.frontWheelX, s_.wheelRadius}}) {
            // The arch shares the wheel's centre but is a fifth larger, so a dark gap stays around
            // the tyre that NearWheels adds later. Coming after the livery, it also cuts through
            // stripes and chequers.
            Polyline arch = Project(SideCircle(x + shift_, y, r, r * 1.2f));
            p_.Fill(Path(arch), Hex(0x15161C));
            p_.Stroke(arch, true, 1.6f, Darker(pal_.paint, 0.3f));
        }

        if (look_.body == CarBody::Supercar) {
            // Side intake ahead of the rear wheel.
            float x0 = s_.rearWheelX + RearR() * 1.3f;
            Polyline intake =
                Project({At(x0, y, s_.clearance + 0.14f), At(x0 + 0.75f, y, s_.clearance + 0.2f),
                         At(x0 + 0.25f, y, beltZ_ - 0.22f)});
            p_.Fill(Path(RoundedPolygon(intake, 3)), Hex(0x17181E));
        }

        // Door seam and handle, from the pillar down.
        float doorX = s_.bPillar ? (s_.cabin[2].x + s_.cabin[3].x) / 2 : s_.cabin[1].x - 0.1f;
        if (look_.body != CarBody::Future) {
            p_.Stroke(Project({At(doorX, y, beltZ_ - 0.02f), At(doorX - 0.04f, y, s_.clearance + 0.1f)}),
                      false, 1.2f, Color{0, 0, 0, 0.3f});
            Point handle = Project(At(doorX - 0.32f, y, beltZ_ - 0.2f));
            // The handle is sized in pixels and lies level on the screen, centred on its projected
            // spot, rather than following the slant of the flank.
            p_.Fill(Path(RoundedRect(handle.x - 4, handle.y - 1.3f, 8, 2.6f, 1.3f)),
                    Darker(pal_.paint, 0.35f));
        } else {
            // A neon line instead of seams.
            float z = s_.clearance + bodyH * 0.35f;
            Polyline line = Project({At(0.2f, y, z), At(s_.length - 0.3f, y, z + 0.06f)});
            // A wide translucent stroke under a narrow bright one gives the line its halo.
            p_.Stroke(line, false, 5, Color{look_.glow.r, look_.glow.g, look_.glow.b, 0.35f});
            p_.Stroke(line, false, 2, Lighter(look_.glow, 0.4f));
        }

        // Wrap-round lamps at the corners.
        float lampZ = beltZ_ - 0.24f;
        p_.Fill(Path(band(lampZ, lampZ + 0.12f, -0.2f, 0.14f)), Hex(0xE8343C));
        p_.Fill(Path(band(s_.body[2].y + 0.04f, s_.body[2].y + 0.16f, s_.length - 0.24f, s_.length + 0.3f)),
                Hex(0xFFF2C4));
    }

    void Nose() {
        // The fascia is the silhouette edge from the bumper front (2) up to the bonnet front (3).
        std::vector<Vec3> q = EdgeQuad(s_.body, 2, false);
        // On this quad the first pair of QuadRect numbers runs up from bumper to bonnet and the
        // second from the near side to the far one, each 0 to 1. Values such as -0.2 and 1.2
        // overshoot on purpose, so no paint shows at the border once the clip has trimmed them.
        ClipScope clip(p_, Path(Project(q)));
        const float bodyU = 0.16f;
        // Bumper along the bottom.
        p_.Fill(Path(QuadRect(q, -0.2f, bodyU, -0.2f, 1.2f)), look_.chrome ? Hex(0xC9D0D9) : Hex(0x30333C));
        if (look_.chrome)
            p_.Fill(Path(QuadRect(q, bodyU - 0.05f, bodyU - 0.01f, -0.2f, 1.2f)), Color{1, 1, 1, 0.6f});
        // Grille.
        switch (look_.body) {
            case CarBody::Future:
                break;
            case CarBody::Muscle: {
                p_.Fill(Path(QuadRect(q, 0.22f, 0.72f, 0.18f, 0.82f)),
                        look_.chrome ? Hex(0xB9C1CB) : Hex(0x2A2C33));
                // Three slats, starting at 0.32, 0.46 and 0.60; the next would start at 0.74, past
                // the limit, and the last ends at 0.66, inside the surround.
                for (float u = 0.32f; u < 0.7f; u += 0.14f)
                    p_.Fill(Path(QuadRect(q, u, u + 0.06f, 0.22f, 0.78f)), Hex(0x15161B));
                break;
            }
            case CarBody::Supercar:
                p_.Fill(Path(QuadRect(q, 0.2f, 0.5f, 0.25f, 0.75f)), Hex(0x17181E));
                break;
            default:
                p_.Fill(Path(QuadRect(q, 0.24f, 0.6f, 0.32f, 0.68f)), Hex(0x1D1F26));
                // This bar covers the top of the dark opening just painted, which leaves 0.24 to
                // 0.52 open.
                p_.Fill(Path(QuadRect(q, 0.52f, 0.6f, 0.32f, 0.68f)),
                        look_.chrome ? Hex(0xD9DEE5) : Hex(0x3A3D47));
                break;
        }
        // Number plate.
        if (look_.body != CarBody::Future)
            p_.Fill(Path(QuadRect(q, 0.05f, 0.2f, 0.42f, 0.58f)), Hex(0xF3F4F0));
        // Lamps.
        Color lamp = Hex(0xFFF6D8);
        auto lamps = [&](float ru, float rv, float u) {
            // Both lamps come from one description, mirrored about the middle of the nose at 0.5.
            // Each is a dark rim, a lens three quarters its size and a small gleam set a little
            // higher. For the hatchback, centre 0.62 and radius 0.2 make the rim reach from 0.42
            // to 0.82 of the nose height.
            for (float v : {0.15f, 0.85f}) {
                Polyline l = QuadEllipse(q, u, v, ru, rv);
                p_.Fill(Path(l), Hex(0x3A3C44));
                p_.Fill(Path(QuadEllipse(q, u, v, ru * 0.75f, rv * 0.75f)), lamp);
                p_.SoftFill(Path(QuadEllipse(q, u + ru * 0.15f, v, ru * 0.3f, rv * 0.3f)), 2, Color::White());
            }
        };
        switch (look_.body) {
            case CarBody::Hatchback:
                lamps(0.2f, 0.1f, 0.62f);
                break;
            case CarBody::Sedan:
                lamps(0.16f, 0.12f, 0.64f);
                break;
            case CarBody::Muscle:
                lamps(0.18f, 0.075f, 0.5f);
                break;
            case CarBody::Sports:
                lamps(0.12f, 0.13f, 0.7f);
                break;
            case CarBody::Supercar:
                lamps(0.08f, 0.14f, 0.74f);
                break;
            case CarBody::Future: {
                Polyline strip = QuadRect(q, 0.6f, 0.72f, 0.06f, 0.94f);
                p_.SoftFill(Path(strip), 4, look_.glow, 0.8f);
                p_.Fill(Path(strip), Lighter(look_.glow, 0.6f));
                break;
            }
        }
        // Last on the nose, so the stripes run over the bumper, grille and plate and meet those on
        // the bonnet.
        if (look_.racingStripes) Stripes(q);
    }

    // Twin stripes along the car on a face swept across it (v runs near to far).
    void Stripes(const std::vector<Vec3>& q) {
        // The first corner's y gives the half width of this face, which turns distances across the
        // car into 0 to 1 positions, so the stripes stay equally wide on the body and on the
        // narrower roof. With a car 2 wide and a face of half width 1, the stripe from 0.14 to
        // 0.34 on the near side covers 0.33 to 0.43, and its twin 0.57 to 0.67.
        float half = std::fabs(q[0].y);
        // A face with next to no width is skipped before the divisions below.
        if (half < 1e-3f) return;
        float inner = 0.07f * s_.width, outer = 0.17f * s_.width;
        for (float sign : {1.0f, -1.0f}) {
            float va = 0.5f - sign * inner / (2 * half), vb = 0.5f - sign * outer / (2 * half);
            p_.Fill(Path(QuadRect(q, -0.05f, 1.05f, std::min(va, vb), std::max(va, vb))), look_.accent);
        }
    }

    void Bonnet() {
        // Edge 3 runs back from the bonnet's front, so along this quad 0 is the nose end and 1 the
        // end at the windscreen.
        std::vector<Vec3> q = EdgeQuad(s_.body, 3, false);
        ClipScope clip(p_, Path(Project(q)));
        if (look_.racingStripes) Stripes(q);
        if (look_.body == CarBody::Muscle) HoodScoop();
        if (look_.body == CarBody::Supercar || look_.body == CarBody::Sports) {
            // Bonnet vents.
            for (float v : {0.3f, 0.7f})
                p_.Fill(Path(QuadRect(q, 0.35f, 0.55f, v - 0.06f, v + 0.06f)), Color{0, 0, 0, 0.35f});
        }
        // Soft gleam on the bonnet.
        p_.SoftFill(Path(QuadEllipse(q, 0.5f, 0.3f, 0.3f, 0.06f)), 3, Color::White(),
                    look_.metallic ? 0.5f : 0.35f);
        // Deck behind the cabin carries the stripes too.
        std::vector<Vec3> deck = EdgeQuad(s_.body, 4, false);
        if (look_.racingStripes) {
            ClipScope deckClip(p_, Path(Project(deck)));
            Stripes(deck);
        }
    }

    void HoodScoop() {
        // The scoop ends 0.35 ahead of the bonnet's rear vertex. Its heights are read off the
        // sloping edge at both ends, and its base is sunk by 0.02 so that no gap opens beneath it.
        float x0 = s_.body[4].x + 0.35f, x1 = x0 + 0.7f;
        float z0 = InterpolateZ(s_.body, 3, x0), z1 = InterpolateZ(s_.body, 3, x1);
        Polyline profile = {{x0, z0 - 0.02f}, {x1, z1 - 0.02f}, {x1 - 0.04f, z1 + 0.1f}, {x0, z0 + 0.12f}};
        Solid scoop = Extrude(
            profile, [this](float) { return hw_ * 0.3f; }, shift_);
        Color c = look_.chrome ? Hex(0x30333B) : pal_.paint;
        for (const Face& f : scoop.strips) {
            // The front strip is the one whose normal points mostly along +x. Its edge rises 0.12
            // while going back 0.04, which gives a normal of about 0.95 in x, so it is painted
            // nearly black as the opening.
            bool mouth = f.normal.x > 0.5f;
            FillFace(p_, f.screen, mouth ? Hex(0x101116) : Lit(c, f.normal, look_.metallic));
        }
        FillFace(p_, scoop.nearSide.screen, Lit(c, scoop.nearSide.normal, look_.metallic));
    }

    void Spoiler() {
        if (!look_.spoiler) return;
        const bool future = look_.body == CarBody::Future;
        // A plain car gets a dark grey wing; any other livery, and a future car, has it in the
        // body colour.
        Color wing = look_.livery == CarLivery::Plain && !future ? Hex(0x3A3F4C) : pal_.paint;
        if (look_.body == CarBody::Hatchback) {
            // A lip over the tailgate, continuing the roof.
            Point r = s_.cabin[3];
            // The triangle hangs on the rear roof corner and reaches 0.28 behind it, slightly
            // narrower than the roof. Like every profile given to Extrude it runs anticlockwise.
            // This branch then returns, as a lip needs neither stands nor the deck height.
            Polyline lip = {
                {r.x - 0.28f, r.y - 0.04f}, {r.x + 0.02f, r.y - 0.06f}, {r.x - 0.16f, r.y + 0.06f}};
            Solid s = Extrude(
                lip, [this](float) { return CabinHalfWidth(cabinRoofZ_) * 0.98f; }, shift_);
            for (const Face& f : s.strips) FillFace(p_, f.screen, Lit(wing, f.normal, false));
            FillFace(p_, s.nearSide.screen, Lit(wing, s.nearSide.normal, false));
            return;
        }
        // Edge 4 is the deck, sampled near the tail where the stands are placed, so the wing keeps
        // its clearance over a sloping deck.
        float deckZ = InterpolateZ(s_.body, 4, 0.3f);
        float height = look_.body == CarBody::Supercar ? 0.36f : (future ? 0.16f : 0.28f);
        float zw = deckZ + height;
        // Stands first, then the wing over them.
        for (float y : {-hw_ * 0.55f, hw_ * 0.55f}) {
            // The loop takes the far stand first. Each is sunk 0.02 into the deck and runs 0.02
            // above the wing's lower edge, so both joints close.
            Polyline stand = Project({At(0.22f, y, deckZ - 0.02f), At(0.4f, y, deckZ - 0.02f),
                                      At(0.34f, y, zw + 0.02f), At(0.24f, y, zw + 0.02f)});
            p_.StrokePath(Path(stand), 3, pal_.outline);
            p_.Fill(Path(stand), Darker(wing, 0.2f));
        }
        // Both sections list the lower edge from rear to front and then the upper edge back again,
        // which is the anticlockwise order Extrude needs.
        Polyline foil =
            future ? Polyline{{0.0f, zw}, {0.5f, zw + 0.02f}, {0.52f, zw + 0.05f}, {0.04f, zw + 0.07f}}
                   : Polyline{{0.02f, zw}, {0.68f, zw + 0.02f}, {0.7f, zw + 0.07f}, {0.08f, zw + 0.12f}};
        // A supercar's wing is slightly wider than the body; the others stop short of its sides.
        float reach = look_.body == CarBody::Supercar ? hw_ * 1.02f : hw_ * 0.92f;
        Solid s = Extrude(
            foil, [reach](float) { return reach; }, shift_);
        // The same method as for the whole car: one outline for all parts of the wing, stroked
        // before the fills that hide its inner lines.
        Path outline;
        for (const Face& f : s.strips) outline.Add(f.screen);
        outline.Add(s.nearSide.screen);
        p_.StrokePath(outline, 3.5f, pal_.outline);
        for (const Face& f : s.strips) FillFace(p_, f.screen, Lit(wing, f.normal, look_.metallic));
        FillFace(p_, s.nearSide.screen, Lit(wing, s.nearSide.normal, look_.metallic));
        if (future) {
            Polyline edge = Project({At(0.02f, reach, zw + 0.01f), At(0.02f, -reach, zw + 0.01f)});
            p_.Stroke(edge, false, 5, Color{look_.glow.r, look_.glow.g, look_.glow.b, 0.4f});
            p_.Stroke(edge, false, 1.8f, Lighter(look_.glow, 0.5f));
        }
        if (look_.livery == CarLivery::Plain && look_.racingStripes && !future) {
            // A painted edge on the wing ties it to the car.
            const Face* top = nullptr;
            // The strip whose normal points most nearly upwards is the wing's top.
            for (const Face& f : s.strips)
                if (!top || f.normal.z > top->normal.z) top = &f;
            if (top) {
                ClipScope clip(p_, Path(top->screen));
                // The top edge runs from front to rear, so 0.7 and beyond is the trailing 30
                // percent; the overshoot is cut by the clip.
                p_.Fill(Path(QuadRect(top->corners, 0.7f, 1.1f, -0.1f, 1.1f)), pal_.paint);
            }
        }
    }

    void Cabin() {
        // The whole glasshouse is first painted as bodywork. The panes laid on top are smaller
        // than their faces, and the paint left showing around them forms the pillars and the roof
        // edge.
        for (const Face& f : cabin_.strips) FillFace(p_, f.screen, Lit(pal_.paint, f.normal, look_.metallic));
        FillFace(p_, cabin_.nearSide.screen, Lit(pal_.paint, cabin_.nearSide.normal, look_.metallic));
        bool canopy = look_.body == CarBody::Future;

        // Windscreen (edge 1) and rear window (edge 3), where they face us.
        for (size_t edge : {size_t{1}, size_t{3}}) {
            std::vector<Vec3> q = EdgeQuad(s_.cabin, edge, true);
            // The same normal as in Extrude, (dz, -dx) of the edge. The remainder by 4 closes the
            // outline from vertex 3 to vertex 0, so the cabin must have exactly four vertices in
            // the order described in the constructor.
            Vec3 outward{s_.cabin[(edge + 1) % 4].y - s_.cabin[edge].y, 0,
                         -(s_.cabin[(edge + 1) % 4].x - s_.cabin[edge].x)};
            // The same margin as in MakeFace, so a pane is not painted on a face that was itself
            // dropped as turned away.
            if (Dot(Normalized(outward), kToViewer) <= 0.02f) continue;
            float inset = canopy ? 0.04f : 0.09f;
            // The pane leaves a tenth of the face free at the top and bottom; across the car the
            // free margin is smaller on a future canopy, so its glass reaches further round.
            Polyline glass = QuadRect(q, 0.1f, 0.9f, inset, 1 - inset);
            glass = RoundedPolygon(glass, 3);
            Paint paint = Paint::Linear(Project(q[0]), Project(q[1]), pal_.glassBottom, pal_.glassTop);
            p_.Fill(Path(glass), paint);
            ClipScope clip(p_, Path(glass));
            p_.Fill(Path(QuadRect(q, -0.2f, 1.2f, 0.28f, 0.42f)), Color{1, 1, 1, 0.22f});
            p_.Fill(Path(QuadRect(q, -0.2f, 1.2f, 0.48f, 0.53f)), Color{1, 1, 1, 0.16f});
        }

        // Side windows on the near side.
        Polyline window = Inset(s_.cabin, canopy ? 0.05f : 0.085f);
        std::vector<Vec3> w3;
        // Each point is put on the leaning side at its own height, so the window follows the taper
        // of the cabin.
        for (Point p : window) w3.push_back(At(p.x, CabinHalfWidth(p.y) + 0.002f, p.y));
        // Rounding happens after projection, so these radii are pixels on the screen and not car
        // units.
        Polyline glass = RoundedPolygon(Project(w3), canopy ? 8 : 3);
        Paint paint =
            Paint::Linear(Project(At(s_.length / 2, hw_, cabinRoofZ_)),
                          Project(At(s_.length / 2, hw_, cabinBaseZ_)), pal_.glassTop, pal_.glassBottom);
        p_.Fill(Path(glass), paint);
        {
            // The clip ends with this block, so the chrome trim stroked after it keeps its full
            // width.
            ClipScope clip(p_, Path(glass));
            // Reflections: a broad slanted band and a thin one.
            Point a = Project(At(s_.cabin[0].x, hw_, cabinBaseZ_)),
                  b = Project(At(s_.cabin[1].x, hw_, cabinRoofZ_));
            float w = b.x - a.x;
            float top = b.y - 20, bottom = a.y + 20;
            // The start is a fraction of the way from the rear sill corner to the windscreen foot,
            // while the width and the lean of 22 are in pixels. Both ends lie 20 pixels beyond the
            // glass, so the slanted tips are clipped off.
            auto slant = [&](float at, float width) {
                float x0 = a.x + w * at;
                return Polyline{{x0, bottom}, {x0 + width, bottom}, {x0 + width + 22, top}, {x0 + 22, top}};
            };
            p_.Fill(Path(slant(0.35f, 9)), Color{1, 1, 1, 0.25f});
            p_.Fill(Path(slant(0.52f, 3)), Color{1, 1, 1, 0.2f});
            if (s_.bPillar) {
                float xb = (s_.cabin[2].x + s_.cabin[3].x) / 2;
                std::vector<Vec3> pillar = {At(xb - 0.07f, hw_, cabinBaseZ_ - 0.1f),
                                            At(xb + 0.07f, hw_, cabinBaseZ_ - 0.1f),
                                            At(xb + 0.07f, hw_ * 0.5f, cabinRoofZ_ + 0.1f),
                                            At(xb - 0.07f, hw_ * 0.5f, cabinRoofZ_ + 0.1f)};
                std::vector<Vec3> onSide;
                // Just the height and the x position of the pillar points are used; their y is
                // replaced by the leaning side at that height. The x was already shifted by At, so
                // calling At again here would move the pillar a second time.
                for (Vec3 v : pillar) onSide.push_back({v.x, CabinHalfWidth(v.z) + 0.002f, v.z});
                p_.Fill(Path(Project(onSide)),
                        Lit(look_.chrome ? Hex(0x2A2D35) : pal_.paint, cabin_.nearSide.normal, false));
            }
        }
        if (look_.chrome) p_.Stroke(glass, true, 1.4f, Hex(0xE8ECF2));

        // Roof: stripes and a gleam.
        const Face* roof = nullptr;
        for (const Face& f : cabin_.strips)
            if (!roof || f.normal.z > roof->normal.z) roof = &f;
        if (roof && !canopy) {
            // The roof strip found above only tells whether there is one to paint. The shape
            // itself comes from the unrounded edge 2, whose four corners give the stripes a plain
            // quad.
            std::vector<Vec3> q = EdgeQuad(s_.cabin, 2, true);
            ClipScope clip(p_, Path(Project(q)));
            if (look_.racingStripes) Stripes(q);
            p_.SoftFill(Path(QuadEllipse(q, 0.45f, 0.3f, 0.3f, 0.18f)), 5, Color::White(),
                        look_.metallic ? 0.45f : 0.25f);
        }
    }

    // The unrounded glasshouse silhouette pulled in by d (it is convex).
    static Polyline Inset(const Polyline& poly, float d) {
        const size_t n = poly.size();
        std::vector<std::pair<Point, Point>> lines;  // point and direction, moved inward
        for (size_t i = 0; i < n; ++i) {
            Point a = poly[i], b = poly[(i + 1) % n];
            Point dir = b - a;
            float len = dir.Length();
            // Each edge needs some length, so neighbouring vertices must differ.
            dir = dir / len;
            Point inward{-dir.y, dir.x};       // left of an anticlockwise edge is inside
            float di = i == 0 ? d * 0.6f : d;  // the sill edge sits lower
            lines.push_back({a + inward * di, dir});
        }
        Polyline out;
        for (size_t i = 0; i < n; ++i) {
            // The new corner i is where the moved edge before it meets the moved edge that starts
            // there. For the corner (1, 0) of a unit square and d = 0.1, the sill has moved up by
            // 0.06 and the next edge in by 0.1; t comes to 0.9 and the corner to (0.9, 0.06).
            // Corner 0 wraps round to the last edge.
            auto [p1, d1] = lines[(i + n - 1) % n];
            auto [p2, d2] = lines[i];
            float den = d1.x * d2.y - d1.y * d2.x;
            // Parallel neighbours have no crossing, so the start of the earlier moved edge is used
            // instead.
            float t = std::fabs(den) > 1e-6f ? ((p2.x - p1.x) * d2.y - (p2.y - p1.y) * d2.x) / den : 0;
            out.push_back(p1 + d1 * t);
        }
        return out;
    }

    void RoofGear() {
        if (look_.livery != CarLivery::Taxi && look_.livery != CarLivery::Police) return;
        float xm = (s_.cabin[2].x + s_.cabin[3].x) / 2;
        float z = cabinRoofZ_;
        // The taxi sign is longer than the light bar but has a fixed reach across the roof,
        // whereas the police bar takes 85 percent of the roof's width whatever the car.
        float len = look_.livery == CarLivery::Taxi ? 0.45f : 0.34f;
        float reach = look_.livery == CarLivery::Taxi ? 0.32f : CabinHalfWidth(z) * 0.85f;
        // The box starts 0.02 below the roof, so no gap shows under it, and narrows by 0.05 at
        // each end towards its top.
        Polyline box = {{xm - len / 2, z - 0.02f},
                        {xm + len / 2, z - 0.02f},
                        {xm + len / 2 - 0.05f, z + 0.2f},
                        {xm - len / 2 + 0.05f, z + 0.2f}};
        box = RoundedPolygon(box, 0.04f);
        Solid s = Extrude(
            box, [reach](float) { return reach; }, shift_);
        Path outline;
        for (const Face& f : s.strips) outline.Add(f.screen);
        outline.Add(s.nearSide.screen);
        p_.StrokePath(outline, 3, pal_.outline);
        if (look_.livery == CarLivery::Taxi) {
            for (const Face& f : s.strips) FillFace(p_, f.screen, Lit(Hex(0xFFF4C9), f.normal, false));
            FillFace(p_, s.nearSide.screen, Lit(Hex(0xFFE07A), s.nearSide.normal, false));
            // The accent panel lies just outside the sign's near face and follows its slanting
            // ends.
            std::vector<Vec3> side = {At(xm - len / 2 + 0.06f, reach + 0.001f, z + 0.05f),
                                      At(xm + len / 2 - 0.06f, reach + 0.001f, z + 0.05f),
                                      At(xm + len / 2 - 0.08f, reach + 0.001f, z + 0.14f),
                                      At(xm - len / 2 + 0.08f, reach + 0.001f, z + 0.14f)};
            p_.Fill(Path(Project(side)), look_.accent);
            return;
        }
        // Police light bar: red on the far half, blue on the near, with a glow.
        for (const Face& f : s.strips) {
            ClipScope clip(p_, Path(f.screen));
            Point mid = Project(At(xm, 0, z + 0.2f));
            // The difference between two projected points one unit apart gives the direction
            // across the car on the screen.
            Point dir = Project(At(xm, 1, z + 0.2f)) - mid;
            // A large quad that starts at the centre line and extends towards the near side. Four
            // times the step in each direction takes it well beyond the bar, so the clip to the
            // strip leaves just the near half of it.
            Polyline nearHalf = {mid - Point{dir.y, -dir.x} * 4, mid + Point{dir.y, -dir.x} * 4,
                                 mid + Point{dir.y, -dir.x} * 4 + dir * 4,
                                 mid - Point{dir.y, -dir.x} * 4 + dir * 4};
            // The whole strip is painted red first and the near half blue over it, so no gap can
            // open between the colours.
            FillFace(p_, f.screen, Lit(Hex(0xF0343C), f.normal, false));
            p_.Fill(Path(nearHalf), Lit(Hex(0x2F6BFF), f.normal, false));
        }
        FillFace(p_, s.nearSide.screen, Lit(Hex(0x2F6BFF), s.nearSide.normal, false));
        Point c = Project(At(xm, 0, z + 0.25f));
        p_.SoftFill(Path(Circle(c + Point{-6, 0}, 6)), 6, Hex(0xFF5A5A), 0.6f);
        p_.SoftFill(Path(Circle(c + Point{6, 2}, 6)), 6, Hex(0x5A8CFF), 0.6f);
    }

    void NearWheels() {
        for (auto [x, r] : {std::pair{s_.rearWheelX, RearR()}, std::pair{s_.frontWheelX, s_.wheelRadius}}) {
            // The same outer plane as in Outline, where the near wheels were stroked. The two must
            // be changed together, or the dark edge will no longer fit the tyre.
            float yo = hw_ - 0.02f;
            p_.Fill(Path(Wheel(x, r, yo, hw_ - s_.tyreWidth)), pal_.tyre);
            Polyline face = Project(SideCircle(x + shift_, yo, r, r));
            p_.Fill(Path(face), Hex(0x2E3038));
            // The rim sits slightly outside the tyre's face and goes on last, over tread and side
            // wall.
            PaintIsoRim(p_, look_, {x + shift_, yo + 0.005f, r}, r);
        }
    }

    Painter& p_;
    // Held by reference, so the look must outlive this painter; PaintCarIso builds the painter and
    // draws within a single statement.
    const CarLook& look_;
    // Members are initialised in the order declared here. The shape has to stay ahead of hw_ and
    // shift_, which are worked out from its width and length.
    CarShape s_;
    Palette pal_;
    float hw_, shift_;
    Polyline bodyProfile_, cabinProfile_;
    float cabinBaseZ_ = 0, cabinRoofZ_ = 0, beltZ_ = 0;
    Solid body_, cabin_;
};

}  // namespace

void PaintCarIso(Painter& painter, const CarLook& look) {
    IsoCarPainter(painter, look).Draw();
}

}  // namespace app::art
