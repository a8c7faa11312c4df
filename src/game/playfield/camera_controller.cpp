/*
 * Picks the camera's orthographic size from the screen's shape, once, in Awake. The scene's size
 * goes in as the fallback and the result overwrites it.
 */
#include "game/playfield/camera_controller.h"

#include <array>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace game {

namespace {

struct RatioSize {
    float ratio;  // screen height ÷ width, at least
    float size;   // orthographic size
};

// Taller screens see more of the field; below the first row the scene's own size stays.
constexpr std::array<RatioSize, 9> kFit{{{1.8f, 6},
                                         {1.85f, 6.2f},
                                         {1.9f, 6.4f},
                                         {1.95f, 6.6f},
                                         {2.0f, 6.8f},
                                         {2.05f, 7},
                                         {2.1f, 7.2f},
                                         {2.15f, 7.4f},
                                         {2.2f, 7.6f}}};

}  // namespace

// The last row that the ratio reaches wins, so kFit must stay sorted by rising ratio. A ratio of
// 2.0 passes the first five rows and gives 6.8.
float CameraController::SizeForRatio(float ratio, float sceneSize) {
    float size = sceneSize;
    for (const RatioSize& row : kFit)
        if (ratio >= row.ratio) size = row.size;
    return size;
}

void CameraController::Awake() {
    engine::Camera* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera) return;
    const engine::Screen& screen = world().Service<engine::Screen>();
    // Divided as floats: 2340 by 1080 gives about 2.17 and size 7.4, while whole numbers would
    // give 2.
    float ratio = static_cast<float>(screen.height()) / static_cast<float>(screen.width());
    camera->orthographicSize = SizeForRatio(ratio, camera->orthographicSize);
}

}  // namespace game
