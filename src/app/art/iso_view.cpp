#include "app/art/iso_view.h"

#include <algorithm>
#include <cmath>

#include "app/art/car_art.h"

namespace app::art::iso {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kYaw = 30 * kPi / 180;    // how far the nose turns towards the viewer
constexpr float kPitch = 30 * kPi / 180;  // how far the viewer looks down
constexpr float kScale = 34;              // pixels per unit
constexpr Point kGroundCentre{kCarIsoWidth * kCarIsoPivotX, kCarIsoHeight* kCarIsoPivotY};

}  // namespace

float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Normalized(Vec3 v) {
    float l = v.Length();
    return l > 1e-6f ? v / l : Vec3{0, 0, 1};
}

Vec3 ToViewer() {
    return {std::sin(kYaw) * std::cos(kPitch), std::cos(kYaw) * std::cos(kPitch), std::sin(kPitch)};
}

Vec3 ToLight() {
    return Normalized({0.55f, 0.45f, 1.0f});
}

Point Project(Vec3 p) {
    float cx = -p.x * std::cos(kYaw) + p.y * std::sin(kYaw);
    float cy = -p.x * std::sin(kYaw) - p.y * std::cos(kYaw);
    return {kGroundCentre.x + kScale * cx,
            kGroundCentre.y - kScale * (p.z * std::cos(kPitch) + cy * std::sin(kPitch))};
}

Polyline Project(const std::vector<Vec3>& points) {
    Polyline out;
    out.reserve(points.size());
    for (const Vec3& p : points) out.push_back(Project(p));
    return out;
}

float Depth(Vec3 p) {
    return Dot(p, ToViewer());
}

Color Lit(Color base, Vec3 normal, bool metallic) {
    float d = std::max(0.0f, Dot(normal, ToLight()));
    Color c = Scaled(base, 0.62f + 0.48f * d);
    if (metallic) c = Lighter(c, 0.35f * std::pow(d, 6.0f));
    return c;
}

std::vector<BoxFace> VisibleBoxFaces(float length, float width, float height, float z0) {
    float x0 = -length / 2, x1 = length / 2, y0 = -width / 2, y1 = width / 2, z1 = z0 + height;
    std::vector<BoxFace> faces;
    // Front (+x): u runs up, v runs from the near side to the far side.
    faces.push_back({{{x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, {x1, y0, z0}}, {1, 0, 0}, {}});
    // Near side (+y): u runs up, v runs from the front to the back.
    faces.push_back({{{x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}, {x0, y1, z0}}, {0, 1, 0}, {}});
    // Top: u runs from front to back, v from near to far.
    faces.push_back({{{x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}, {x1, y0, z1}}, {0, 0, 1}, {}});
    for (BoxFace& f : faces) f.screen = Project(f.corners);
    return faces;
}

Vec3 OnQuad(const std::vector<Vec3>& q, float u, float v) {
    Vec3 near = Vec3::Lerp(q[0], q[1], u), far = Vec3::Lerp(q[3], q[2], u);
    return Vec3::Lerp(near, far, v);
}

Polyline QuadRect(const std::vector<Vec3>& q, float u0, float u1, float v0, float v1) {
    return Project({OnQuad(q, u0, v0), OnQuad(q, u1, v0), OnQuad(q, u1, v1), OnQuad(q, u0, v1)});
}

Polyline QuadEllipse(const std::vector<Vec3>& q, float u, float v, float ru, float rv, int steps) {
    std::vector<Vec3> pts;
    for (int i = 0; i < steps; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(steps);
        pts.push_back(OnQuad(q, u + ru * std::cos(t), v + rv * std::sin(t)));
    }
    return Project(pts);
}

}  // namespace app::art::iso
