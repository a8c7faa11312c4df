/*
 * Makes the play field's main camera with the size and background colour the area gives, adds the
 * controller that works on it, and leaves the object in the context's handles for later use.
 */
#include "scenes/camera_builder.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/playfield/camera_controller.h"
#include "scenes/builder_kit.h"
#include "scenes/scene_context.h"

namespace scenes {

void BuildCamera(AreaSceneContext& context) {
    engine::GameObject* object = MakeObject(context.world, "Main Camera", nullptr, {0, 0, -10});
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographicSize = context.area.cameraSize;
    camera->backgroundColor = context.area.background;
    object->AddComponent<game::CameraController>();
    context.handles.camera = object;
}

}  // namespace scenes
