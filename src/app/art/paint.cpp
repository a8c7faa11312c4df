/*
 * Works out the premultiplied colour of a paint at a given position. The gradient factories store
 * an origin and a pre-scaled axis and bake their stops into a ramp, so At only has to find a
 * position along the gradient and blend two neighbouring entries. Solid paints keep a single
 * colour and have no ramp.
 */
#include "app/art/paint.h"

#include <algorithm>
#include <cmath>

namespace app::art {

Premul Premultiply(Color c) {
    float a = engine::Clamp01(c.a);
    return {engine::Clamp01(c.r) * a, engine::Clamp01(c.g) * a, engine::Clamp01(c.b) * a, a};
}

Paint::Paint(Color solid) : solid_(Premultiply(solid)) {}

Paint Paint::Linear(Point from, Point to, std::vector<ColorStop> stops) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.origin_ = from;
    Point d = to - from;
    float len2 = Point::Dot(d, d);
    // Dividing by the squared length makes the dot product in At run from 0 at `from` to 1 at
    // `to`. For a 20-pixel horizontal axis this is 20/400 = 0.05, so 10 pixels along gives 0.5.
    // Coinciding points give a zero axis, and the first ramp entry everywhere.
    p.axis_ = len2 > 1e-9f ? d / len2 : Point{0, 0};
    p.BuildRamp(std::move(stops));
    return p;
}

Paint Paint::Linear(Point from, Point to, Color first, Color last) {
    return Linear(from, to, {{0, first}, {1, last}});
}

Paint Paint::Radial(Point center, float radius, std::vector<ColorStop> stops, float radiusY) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.origin_ = center;
    float ry = radiusY > 0 ? radiusY : radius;
    p.axis_ = {radius > 1e-6f ? 1 / radius : 0, ry > 1e-6f ? 1 / ry : 0};
    p.BuildRamp(std::move(stops));
    return p;
}

Paint Paint::Radial(Point center, float radius, Color inner, Color outer) {
    return Radial(center, radius, {{0, inner}, {1, outer}});
}

void Paint::BuildRamp(std::vector<ColorStop> stops) {
    // Stable, so stops at the same position keep the caller's order and form a hard edge.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const ColorStop& a, const ColorStop& b) { return a.at < b.at; });
    ramp_.assign(kRamp, Premul{});
    // Without stops the ramp stays fully transparent.
    if (stops.empty()) return;
    for (int i = 0; i < kRamp; ++i) {
        float t = static_cast<float>(i) / (kRamp - 1);
        size_t k = 0;
        while (k < stops.size() && stops[k].at < t) ++k;
        Premul c;
        if (k == 0) {
            c = Premultiply(stops.front().color);
        } else if (k == stops.size()) {
            c = Premultiply(stops.back().color);
        } else {
            const ColorStop &lo = stops[k - 1], &hi = stops[k];
            float span = hi.at - lo.at;
            float f = span > 1e-6f ? (t - lo.at) / span : 1;
            Premul a = Premultiply(lo.color), b = Premultiply(hi.color);
            c = {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
        }
        ramp_[i] = c;
    }
}

Premul Paint::Ramp(float t) const {
    float f = engine::Clamp01(t) * (kRamp - 1);
    int i = static_cast<int>(f);
    // t = 1 lands on the last entry, which has no right-hand neighbour to blend with.
    if (i >= kRamp - 1) return ramp_[kRamp - 1];
    float w = f - static_cast<float>(i);
    const Premul &a = ramp_[i], &b = ramp_[i + 1];
    return {a.r + (b.r - a.r) * w, a.g + (b.g - a.g) * w, a.b + (b.b - a.b) * w, a.a + (b.a - a.a) * w};
}

Premul Paint::At(float x, float y) const {
    switch (kind_) {
        case Kind::Solid:
            return solid_;
        case Kind::Linear:
            return Ramp((x - origin_.x) * axis_.x + (y - origin_.y) * axis_.y);
        case Kind::Radial: {
            float dx = (x - origin_.x) * axis_.x, dy = (y - origin_.y) * axis_.y;
            return Ramp(std::sqrt(dx * dx + dy * dy));
        }
    }
    return solid_;
}

}  // namespace app::art
