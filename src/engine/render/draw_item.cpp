/*
 * Works out the corners and axis-aligned boxes of draw items, and the overlap of two boxes.
 */
#include "engine/render/draw_item.h"

#include <algorithm>

namespace engine {

Vec2 DrawItem::Corner(int index) const {
    float x = (index == 1 || index == 2) ? rect.x + rect.width : rect.x;
    float y = (index >= 2) ? rect.y + rect.height : rect.y;
    return transform.Apply({x, y, 0}).xy();
}

Rect DrawItem::Bounds() const {
    Vec2 corners[4] = {Corner(0), Corner(1), Corner(2), Corner(3)};
    return BoundsOf(corners, 4);
}

Rect BoundsOf(const Vec2* points, int count) {
    // points[0] seeds the box below, so an empty set has to leave first.
    if (count <= 0) return {};
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Boxes that miss or merely touch get zero size rather than a negative one: x spans 0..2 and
    // 5..6 give x0 = 5 and x1 = 2, so the result sits at x = 5 with width 0.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
