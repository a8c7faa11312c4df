#pragma once
// Outlines for the painter, in pixels with y growing downward. Curves are flattened into
// polylines finely enough (segments of about a pixel and a half) that the flat steps never show.
// Angles are radians; a positive angle turns clockwise on screen.
#include <vector>

#include "engine/core/math.h"

namespace app::art {

using Point = engine::Vec2;
using Polyline = std::vector<Point>;

struct Bounds {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty = true;
    void Include(Point p);
};

// A fill outline made of closed contours. Windings add up: contours that run the same way make a
// union, a reversed contour inside another cuts a hole.
class Path {
  public:
    Path() = default;
    Path(Polyline contour) { Add(std::move(contour)); }  // NOLINT: a single outline is a path

    Path& Add(Polyline contour);
    Path& Add(const Path& other);
    // Adds the contour running the other way round: a hole when it lies inside another contour.
    Path& AddHole(Polyline contour);

    const std::vector<Polyline>& contours() const { return contours_; }
    bool empty() const { return contours_.empty(); }
    Bounds GetBounds() const;
    Path Translated(float dx, float dy) const;

  private:
    std::vector<Polyline> contours_;
};

Polyline Circle(Point center, float radius);
Polyline Ellipse(Point center, float radiusX, float radiusY, float rotation = 0);
// Corner radius is clamped to half the shorter side.
Polyline RoundedRect(float x, float y, float width, float height, float radius);
// Each corner rounded by a tangent arc, the radius clamped so neighbouring arcs never overlap.
Polyline RoundedPolygon(const Polyline& corners, float radius);
// The same with a radius per corner (missing entries take the last one).
Polyline RoundedPolygon(const Polyline& corners, const std::vector<float>& radii);
Polyline RegularPolygon(Point center, float radius, int sides, float rotation = 0);
// A star of `points` tips, the first tip pointing along `rotation` (0 = right, -pi/2 = up).
Polyline Star(Point center, float outerRadius, float innerRadius, int points, float rotation = 0);
// An open arc from angle `from` to `to` (either direction).
Polyline Arc(Point center, float radius, float from, float to);
// A ring between two radii (the inner circle is a hole).
Path Ring(Point center, float outerRadius, float innerRadius);

// A uniform Catmull-Rom curve through every point, `samplesPerSegment` points per span; a closed
// curve returns to the first point smoothly (the last sample is not repeated).
Polyline CatmullRom(const Polyline& through, bool closed, int samplesPerSegment);

Polyline Reversed(Polyline line);
Polyline Translated(Polyline line, float dx, float dy);
// Scaled about `center`.
Polyline Scaled(Polyline line, Point center, float sx, float sy);
Polyline Rotated(Polyline line, Point center, float angle);
// Positive for contours that run clockwise on screen (y down).
float SignedArea(const Polyline& contour);
Polyline ConvexHull(Polyline points);
float PolylineLength(const Polyline& line, bool closed);

}  // namespace app::art
