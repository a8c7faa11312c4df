#pragma once
// Shared by the sprite painters: the picture's size as floats, and a grid that scales shapes
// sketched on a 96-unit square to whatever size the catalogue paints the picture at.
#include <initializer_list>

#include "app/art/painter.h"

namespace app::art {

inline constexpr float kPi = 3.14159265358979323846f;

inline float W(const Painter& p) {
    return static_cast<float>(p.width());
}
inline float H(const Painter& p) {
    return static_cast<float>(p.height());
}

struct Grid {
    explicit Grid(const Painter& p) : k(W(p) / 96.0f) {}
    float k;
    Point operator()(float x, float y) const { return {x * k, y * k}; }
    float operator()(float v) const { return v * k; }
    Polyline Poly(std::initializer_list<Point> pts) const {
        Polyline out;
        for (Point q : pts) out.push_back({q.x * k, q.y * k});
        return out;
    }
};

}  // namespace app::art
