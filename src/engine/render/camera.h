#pragma once
// Orthographic camera looking down the z axis at the 2D world. `orthographicSize` is half the
// height of the view in world units; the width follows the screen's aspect.
#include "engine/core/change_count.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Camera : public Component {
  public:
    Watched<float> orthographicSize = 5;
    Watched<Color> backgroundColor = Color{0.19f, 0.3f, 0.47f, 1};

    // The camera of the object tagged "MainCamera", else the first enabled camera; null if none.
    static Camera* main(World& world);

    float aspect() const;
    Vec2 viewSize() const;  // width and height of the view in world units
    Rect worldRect() const;

    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 worldPoint) const;
    // World units per screen pixel.
    float worldPerPixel() const;
};

}  // namespace engine
