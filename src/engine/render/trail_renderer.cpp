/*
 * Builds the ribbon as a list of points, oldest first, which the frame step ages, trims and
 * extends, and derives width and colour from a point's age.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/change_count.h"
#include "engine/render/drawing.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
float AgeFraction(float age, float time) {
    // With no lifetime the fraction is 1, the tail's look, and nothing is divided by zero. At time
    // 5, age 2.5 gives 0.5.
    return time > 0 ? Clamp01(age / time) : 1;
}
}  // namespace

float TrailRenderer::WidthAt(float age) const {
    return Lerp(startWidth, endWidth, AgeFraction(age, time));
}

Color TrailRenderer::ColorAt(float age) const {
    return Color::Lerp(startColor, endColor, AgeFraction(age, time));
}

void TrailRenderer::Advance(float seconds) {
    // A trail that has points, or is drawn on to its object, looks different every frame.
    if (!points_.empty() || emitting) ChangeCount::Visible();
    for (Point& p : points_) p.age += seconds;
    // Trimming runs even when not emitting, so a trail left behind still fades out.
    std::erase_if(points_, [this](const Point& p) { return p.age > time; });
    if (!emitting || time <= 0) return;
    Vec3 head = transform().position();
    if (points_.empty() || Vec3::Distance(points_.back().position, head) >= minVertexDistance)
        points_.push_back({head, 0});
}

void TrailRenderer::LateUpdate() {
    if (!drawing_) drawing_ = &world().Service<Drawing>();
    if (!drawing_->enabled()) return;
    Advance(world().time().deltaTime);
}

}  // namespace engine
