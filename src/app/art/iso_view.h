#pragma once
// The fixed three-quarter view shared by everything that stands on a parking bay (cars, gift
// boxes, crates), so they all sit on the same ground at the same angle. Object space: x forward,
// y to the object's left (the side we see), z up, origin on the ground at the picture's pivot.
#include <vector>

#include "app/art/color.h"
#include "app/art/geometry.h"

namespace app::art::iso {

using engine::Vec3;

float Dot(Vec3 a, Vec3 b);
Vec3 Normalized(Vec3 v);
// Unit vector towards the viewer and towards the light.
Vec3 ToViewer();
Vec3 ToLight();

// Where a point lands in a kCarIsoWidth × kCarIsoHeight picture.
Point Project(Vec3 p);
Polyline Project(const std::vector<Vec3>& points);
// Larger is nearer the viewer.
float Depth(Vec3 p);

// A colour as lit on a face with this normal; metallic paint gets a sharper highlight.
Color Lit(Color base, Vec3 normal, bool metallic = false);

// A box standing on the ground, centred on the pivot: its visible faces (top, front, near side)
// as picture outlines with their normals.
struct BoxFace {
    std::vector<Vec3> corners;  // a-b-c-d, see OnQuad
    Vec3 normal;
    Polyline screen;
};
std::vector<BoxFace> VisibleBoxFaces(float length, float width, float height, float z0 = 0);

// A point of the quad a-b-c-d: u runs a→b, v runs a→d.
Vec3 OnQuad(const std::vector<Vec3>& quad, float u, float v);
Polyline QuadRect(const std::vector<Vec3>& quad, float u0, float u1, float v0, float v1);
Polyline QuadEllipse(const std::vector<Vec3>& quad, float u, float v, float ru, float rv, int steps = 28);

}  // namespace app::art::iso
