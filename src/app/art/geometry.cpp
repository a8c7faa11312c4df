/*
 * Builds and measures flattened outlines. The shape builders return plain polylines with curves
 * already cut into short chords, their number chosen by ArcSegments from radius and sweep. Closed
 * contours do not repeat their first point, so code that walks one wraps round by index. Direction
 * carries meaning: the circle, ellipse and rectangle builders run clockwise on screen, and Path
 * relies on this to tell solid parts from holes. Transforms take their line by value and return
 * the changed copy.
 */
#include "app/art/geometry.h"

#include <algorithm>
#include <cmath>

namespace app::art {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kSegmentPixels = 1.5f;

// Enough segments that a chord of the arc stays within a small fraction of a pixel.
int ArcSegments(float radius, float sweep) {
    // Two lower limits: chords of at most 1.5 pixels, and at most 15° per chord so that tiny arcs
    // stay round. A full circle of radius 23 gets 97 segments from the first; at radius 2 that
    // would be 9, so the second decides with about 24. The cap of 1024 bounds the cost of huge
    // radii.
    int n = static_cast<int>(std::ceil(std::fabs(sweep) * std::max(radius, 0.0f) / kSegmentPixels));
    int atLeast = static_cast<int>(std::ceil(std::fabs(sweep) / (kPi / 12)));
    return std::clamp(std::max(n, atLeast), 1, 1024);
}

// Positive when b lies clockwise of a on screen: (1, 0) and (0, 1) give 1, from right to down.
float Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

void Bounds::Include(Point p) {
    // The first point sets all four limits; merging it with the zero defaults would wrongly pull
    // the origin into the box.
    if (empty) {
        minX = maxX = p.x;
        minY = maxY = p.y;
        empty = false;
        return;
    }
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
}

Path& Path::Add(Polyline contour) {
    // Fewer than three points enclose no area, so such a contour is dropped silently and the path
    // may stay empty.
    if (contour.size() >= 3) contours_.push_back(std::move(contour));
    return *this;
}

Path& Path::Add(const Path& other) {
    for (const Polyline& c : other.contours_) contours_.push_back(c);
    return *this;
}

Path& Path::AddHole(Polyline contour) {
    // Callers pass the hole in the same direction as the outer contour; the reversal makes the two
    // windings cancel.
    return Add(Reversed(std::move(contour)));
}

Bounds Path::GetBounds() const {
    Bounds b;
    for (const Polyline& c : contours_)
        for (Point p : c) b.Include(p);
    return b;
}

Path Path::Translated(float dx, float dy) const {
    Path moved;
    // The qualified name is needed because the member function Translated hides the free one.
    for (const Polyline& c : contours_) moved.Add(app::art::Translated(c, dx, dy));
    return moved;
}

Polyline Ellipse(Point center, float radiusX, float radiusY, float rotation) {
    int n = std::max(12, ArcSegments(std::max(radiusX, radiusY), 2 * kPi));
    float cr = std::cos(rotation), sr = std::sin(rotation);
    Polyline out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        float x = std::cos(t) * radiusX, y = std::sin(t) * radiusY;
        out.push_back({center.x + x * cr - y * sr, center.y + x * sr + y * cr});
    }
    return out;
}

Polyline Circle(Point center, float radius) {
    return Ellipse(center, radius, radius);
}

Polyline RoundedRect(float x, float y, float width, float height, float radius) {
    // Corners go clockwise on screen from the top left, which AddHole and SignedArea depend on.
    return RoundedPolygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}, radius);
}

Polyline RoundedPolygon(const Polyline& corners, float radius) {
    return RoundedPolygon(corners, std::vector<float>{radius});
}

Polyline RoundedPolygon(const Polyline& corners, const std::vector<float>& radii) {
    const size_t n = corners.size();
    if (n < 3 || radii.empty()) return corners;
    Polyline out;
    for (size_t i = 0; i < n; ++i) {
        float radius = radii[std::min(i, radii.size() - 1)];
        if (radius <= 0) {
            out.push_back(corners[i]);
            continue;
        }
        Point prev = corners[(i + n - 1) % n], here = corners[i], next = corners[(i + 1) % n];
        Point toPrev = prev - here, toNext = next - here;
        float lenPrev = toPrev.Length(), lenNext = toNext.Length();
        // A neighbour on the same spot gives no direction, and normalising it would divide by
        // almost zero, so the corner is kept as it is.
        if (lenPrev < 1e-4f || lenNext < 1e-4f) {
            out.push_back(here);
            continue;
        }
        Point u = toPrev / lenPrev, v = toNext / lenNext;
        float cosAngle = std::clamp(Point::Dot(u, v), -1.0f, 1.0f);
        float angle = std::acos(cosAngle);  // interior angle at the corner
        if (angle > kPi - 1e-3f) {          // straight: nothing to round
            out.push_back(here);
            continue;
        }
        // Distance from the corner to where the arc touches each edge; at most half of each edge.
        float tangent = radius / std::tan(angle / 2);
        // Half the shorter edge leaves the other half to the neighbouring corner. In a 10 × 6
        // rectangle with radius 5 the tangent length at 90° is 5, the limit 3, so the radius
        // shrinks to 3.
        float limit = std::min(lenPrev, lenNext) / 2;
        float r = radius;
        if (tangent > limit) {
            tangent = limit;
            r = tangent * std::tan(angle / 2);
        }
        Point start = here + u * tangent, end = here + v * tangent;
        // The sum of two unit vectors points along the bisector. It vanishes for a straight
        // corner, which is why those left the loop body earlier.
        Point bisector = u + v;
        float bl = bisector.Length();
        Point center = here + bisector / bl * (r / std::sin(angle / 2));
        float a0 = std::atan2(start.y - center.y, start.x - center.x);
        float a1 = std::atan2(end.y - center.y, end.x - center.x);
        // Brought into -pi to pi so the arc takes the short way. At a rectangle's top left corner
        // it goes from 180° to -90°: the raw -270° becomes 90°.
        float sweep = a1 - a0;
        while (sweep > kPi) sweep -= 2 * kPi;
        while (sweep < -kPi) sweep += 2 * kPi;
        int segments = ArcSegments(r, sweep);
        for (int s = 0; s <= segments; ++s) {
            float t = a0 + sweep * static_cast<float>(s) / static_cast<float>(segments);
            out.push_back({center.x + std::cos(t) * r, center.y + std::sin(t) * r});
        }
    }
    return out;
}

Polyline RegularPolygon(Point center, float radius, int sides, float rotation) {
    Polyline out;
    for (int i = 0; i < sides; ++i) {
        float t = rotation + 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        out.push_back({center.x + std::cos(t) * radius, center.y + std::sin(t) * radius});
    }
    return out;
}

Polyline Star(Point center, float outerRadius, float innerRadius, int points, float rotation) {
    Polyline out;
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2 == 0) ? outerRadius : innerRadius;
        // Tips and inner corners alternate at half the tip spacing: five tips give ten points 36°
        // apart.
        float t = rotation + kPi * static_cast<float>(i) / static_cast<float>(points);
        out.push_back({center.x + std::cos(t) * r, center.y + std::sin(t) * r});
    }
    return out;
}

Polyline Arc(Point center, float radius, float from, float to) {
    // The sweep keeps its sign, so `to` may be smaller than `from`; n segments yield n + 1 points,
    // both ends included.
    int n = ArcSegments(radius, to - from);
    Polyline out;
    for (int i = 0; i <= n; ++i) {
        float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({center.x + std::cos(t) * radius, center.y + std::sin(t) * radius});
    }
    return out;
}

Path Ring(Point center, float outerRadius, float innerRadius) {
    Path ring(Circle(center, outerRadius));
    if (innerRadius > 0) ring.AddHole(Circle(center, innerRadius));
    return ring;
}

Polyline CatmullRom(const Polyline& through, bool closed, int samplesPerSegment) {
    const int n = static_cast<int>(through.size());
    if (n < 2 || samplesPerSegment < 1) return through;
    auto at = [&](int i) {
        // The double modulo turns the index -1 of the first span into n - 1, as % alone would stay
        // negative.
        if (closed) return through[((i % n) + n) % n];
        // An open curve repeats its end points in place of the missing neighbours.
        return through[std::clamp(i, 0, n - 1)];
    };
    Polyline out;
    int spans = closed ? n : n - 1;
    for (int i = 0; i < spans; ++i) {
        Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        for (int s = 0; s < samplesPerSegment; ++s) {
            float t = static_cast<float>(s) / static_cast<float>(samplesPerSegment);
            float t2 = t * t, t3 = t2 * t;
            // At t = 0 this yields p1 and at t = 1 p2, so the curve passes through the given
            // points and spans join without a gap.
            Point p = (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                       (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                      0.5f;
            out.push_back(p);
        }
    }
    if (!closed) out.push_back(through.back());
    return out;
}

Polyline Reversed(Polyline line) {
    std::reverse(line.begin(), line.end());
    return line;
}

Polyline Translated(Polyline line, float dx, float dy) {
    for (Point& p : line) p += Point{dx, dy};
    return line;
}

Polyline Scaled(Polyline line, Point center, float sx, float sy) {
    for (Point& p : line) p = {center.x + (p.x - center.x) * sx, center.y + (p.y - center.y) * sy};
    return line;
}

Polyline Rotated(Polyline line, Point center, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    for (Point& p : line) {
        Point d = p - center;
        p = {center.x + d.x * c - d.y * s, center.y + d.x * s + d.y * c};
    }
    return line;
}

float SignedArea(const Polyline& contour) {
    float area = 0;
    // Sums cross products of successive corners: (0,0), (2,0), (2,2), (0,2) give 0 + 4 + 4 + 0,
    // halved to 4.
    for (size_t i = 0, n = contour.size(); i < n; ++i) area += Cross(contour[i], contour[(i + 1) % n]);
    return area / 2;
}

Polyline ConvexHull(Polyline points) {
    if (points.size() < 3) return points;
    std::sort(points.begin(), points.end(),
              [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    Polyline hull(points.size() * 2);
    size_t k = 0;
    // Over the points sorted by x, this builds one chain of the hull. A point that makes no strict
    // turn is popped, so points along a straight edge disappear too.
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The way back builds the other chain; `lower` keeps it from popping points of the first one.
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross(hull[k - 1] - hull[k - 2], points[i - 1] - hull[k - 2]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The second chain ends on the starting point again, so that duplicate is cut off.
    hull.resize(k - 1);
    return hull;
}

float PolylineLength(const Polyline& line, bool closed) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += (line[i] - line[i - 1]).Length();
    if (closed && line.size() > 1) length += (line.front() - line.back()).Length();
    return length;
}

}  // namespace app::art
