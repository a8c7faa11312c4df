/*
 * Picks the world's main camera and converts between screen pixels and world units. Both
 * conversions go through worldRect, the view centred on the camera's position, so its rotation
 * plays no part.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/scene/world.h"

namespace engine {

Camera* Camera::main(World& world) {
    // A tagged object whose camera is absent or disabled does not end the search; the loop below
    // still gets its turn.
    if (GameObject* tagged = world.FindWithTag("MainCamera"))
        if (Camera* camera = tagged->GetComponent<Camera>(); camera && camera->enabled()) return camera;
    for (Camera* camera : world.FindObjectsOfType<Camera>())
        if (camera->enabled()) return camera;
    return nullptr;
}

float Camera::aspect() const {
    return world().Service<Screen>().aspect();
}

Vec2 Camera::viewSize() const {
    return {orthographicSize * 2 * aspect(), orthographicSize * 2};
}

Rect Camera::worldRect() const {
    Vec2 size = viewSize();
    Vec3 center = transform().position();
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

float Camera::worldPerPixel() const {
    return orthographicSize * 2 / static_cast<float>(world().Service<Screen>().height());
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    Screen& s = world().Service<Screen>();
    Rect view = worldRect();
    // With a 20 by 10 view centred on the origin, a pixel halfway across gives x = -10 + 0.5 * 20
    // = 0. The result lies on z = 0, whatever the camera's z.
    return {view.x + screen.x / static_cast<float>(s.width()) * view.width,
            view.y + screen.y / static_cast<float>(s.height()) * view.height, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    Screen& s = world().Service<Screen>();
    Rect view = worldRect();
    return {(worldPoint.x - view.x) / view.width * static_cast<float>(s.width()),
            (worldPoint.y - view.y) / view.height * static_cast<float>(s.height())};
}

}  // namespace engine
