#pragma once
// A fading ribbon behind a moving object (a racing car). Each frame, in LateUpdate, the points
// age by the frame's game time, points older than `time` go, and while emitting the object's
// position is added once it has moved `minVertexDistance` from the last point.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class Drawing;

class TrailRenderer : public Renderer {
  public:
    struct Point {
        Vec3 position;  // world units
        float age = 0;  // seconds since it was recorded
    };

    float time = 5;        // seconds a point lasts; the trail's length
    float startWidth = 1;  // at the head (the object)
    float endWidth = 0;    // at the tail (points `time` old)
    Color startColor = Color::White();
    Color endColor = Color::White();
    float minVertexDistance = 0.1f;
    bool emitting = true;
    std::string sprite;  // optional picture stretched along the ribbon

    const std::vector<Point>& points() const { return points_; }
    void Clear() { points_.clear(); }

    // Width and colour of the ribbon at a point of the given age.
    float WidthAt(float age) const;
    Color ColorAt(float age) const;

    // Ages, drops and records for a frame of `seconds`; LateUpdate calls it with the frame's time.
    void Advance(float seconds);

    void LateUpdate() override;

  private:
    std::vector<Point> points_;
    Drawing* drawing_ = nullptr;
};

}  // namespace engine
