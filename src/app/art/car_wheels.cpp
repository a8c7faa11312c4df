/*
 * Paints a wheel rim as flat shapes laid out in object space and projected to the picture. Points
 * are placed around the hub in the wheel's own plane, so discs and spokes get the view's
 * foreshortening, and the look's rim style picks which set is stacked up. Each style starts with a
 * full disc and adds detail over it, so the order of calls within a case matters. A glint common
 * to all styles finishes the wheel.
 */
#include "app/art/car_wheels.h"

#include <cmath>

namespace app::art {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// A circle of the given radius standing in the wheel's plane.
Polyline WheelCircle(engine::Vec3 hub, float radius) {
    // The circle is a 40-sided polygon with constant y, turning in x and z, and it is projected
    // only once all its points are placed.
    std::vector<engine::Vec3> pts;
    for (int i = 0; i < 40; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / 40;
        pts.push_back({hub.x + radius * std::cos(t), hub.y, hub.z + radius * std::sin(t)});
    }
    return iso::Project(pts);
}

}  // namespace

void PaintIsoRim(Painter& p, const CarLook& look, engine::Vec3 hub, float r) {
    using iso::Project;
    using Vec3 = engine::Vec3;
    const float x = hub.x, y = hub.y;

    auto disc = [&](float radius) { return WheelCircle(hub, radius); };
    // A straight line from radius r0 to r1 at one angle, where angle 0 points along x and a
    // quarter turn points up along z.
    auto spoke = [&](float angle, float r0, float r1) {
        return Polyline{Project(Vec3{x + r0 * std::cos(angle), y, hub.z + r0 * std::sin(angle)}),
                        Project(Vec3{x + r1 * std::cos(angle), y, hub.z + r1 * std::sin(angle)})};
    };
    Point centre = Project(hub);
    Color silver = Hex(0xC7CDD6), chrome = Hex(0xEEF2F7), dark = Hex(0x1A1B21);
    // The rim takes 64 percent of the tyre radius and leaves the rest as rubber. All radii in the
    // cases below are fractions of it, while stroke widths and the small ellipses are in pixels
    // and do not grow with the wheel.
    const float rim = r * 0.64f;
    switch (look.rimStyle) {
        case 0: {  // steel wheel with holes
            p.Fill(Path(disc(rim)), Hex(0x9AA1AB));
            for (int i = 0; i < 4; ++i) {
                // Holes sit on the diagonals, at 45, 135, 225 and 315 degrees.
                float a = kPi / 4 + kPi / 2 * static_cast<float>(i);
                Point h = Project(Vec3{x + rim * 0.55f * std::cos(a), y, hub.z + rim * 0.55f * std::sin(a)});
                p.Fill(Path(Ellipse(h, 1.6f, 2.0f)), Hex(0x4A4F58));
            }
            p.Fill(Path(disc(rim * 0.32f)), Hex(0xD8DCE2));
            break;
        }
        case 1:
        case 2: {  // alloy: five or ten spokes
            p.Fill(Path(disc(rim)), dark);
            int spokes = look.rimStyle == 1 ? 5 : 10;
            for (int i = 0; i < spokes; ++i) {
                // The quarter turn taken off makes the first spoke point straight down, with the
                // others 72 or 36 degrees apart.
                float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(spokes) - kPi / 2;
                p.Stroke(spoke(a, rim * 0.2f, rim * 0.92f), false, spokes == 5 ? 3.2f : 1.8f,
                         look.rimStyle == 2 ? chrome : silver);
            }
            p.Stroke(disc(rim * 0.94f), true, 1.6f, look.rimStyle == 2 ? chrome : silver);
            // The hub cap is painted last and is larger than the radius where the spokes begin, so
            // it hides their inner ends.
            p.Fill(Path(disc(rim * 0.26f)), chrome);
            break;
        }
        case 3: {  // sport: dark rim, coloured lip, twin spokes
            p.Fill(Path(disc(rim)), Hex(0x2B2E36));
            for (int i = 0; i < 5; ++i) {
                float a = 2 * kPi * static_cast<float>(i) / 5 - kPi / 2;
                p.Stroke(spoke(a - 0.12f, rim * 0.25f, rim * 0.9f), false, 1.6f, Hex(0x5A5F6B));
                p.Stroke(spoke(a + 0.12f, rim * 0.25f, rim * 0.9f), false, 1.6f, Hex(0x5A5F6B));
            }
            p.Stroke(disc(rim * 0.96f), true, 2.0f,
                     look.livery == CarLivery::Plain ? look.paint : look.accent);
            p.Fill(Path(disc(rim * 0.24f)), silver);
            break;
        }
        case 4: {  // gold Y spokes
            Color gold = Hex(0xE9B949);
            p.Fill(Path(disc(rim)), dark);
            for (int i = 0; i < 6; ++i) {
                float a = 2 * kPi * static_cast<float>(i) / 6;
                p.Stroke(spoke(a, rim * 0.2f, rim * 0.6f), false, 2.6f, gold);
                // The outer piece is turned about 14 degrees from its stem, forwards on odd spokes
                // and backwards on even ones, so neighbours lean together and apart by turns.
                p.Stroke(spoke(a + (i % 2 ? 0.25f : -0.25f), rim * 0.55f, rim * 0.92f), false, 1.8f, gold);
            }
            p.Stroke(disc(rim * 0.95f), true, 1.6f, Lighter(gold, 0.3f));
            p.Fill(Path(disc(rim * 0.24f)), Lighter(gold, 0.2f));
            break;
        }
        // Also catches any style number outside 0 to 4.
        default: {  // neon ring
            p.Fill(Path(disc(rim)), Hex(0x14151C));
            p.SoftFill(Path(disc(rim * 0.85f)), 4, look.glow, 0.7f);
            // Covers the middle of the glowing disc so that the light remains as a ring, with the
            // bright line at 0.78 running inside it.
            p.Fill(Path(disc(rim * 0.6f)), Hex(0x14151C));
            p.Stroke(disc(rim * 0.78f), true, 2.0f, Lighter(look.glow, 0.5f));
            p.Fill(Path(disc(rim * 0.2f)), Lighter(look.glow, 0.3f));
            break;
        }
    }
    // A glint on the upper left of every wheel.
    p.SoftFill(Path(Ellipse(centre + Point{-3, -3}, 2.5f, 1.6f)), 2, Color::White(), 0.6f);
}

}  // namespace app::art
