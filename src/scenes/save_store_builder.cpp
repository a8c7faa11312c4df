#include "scenes/save_store_builder.h"

#include "engine/scene/world.h"
#include "game/persistence/data_controller.h"
#include "scenes/builder_kit.h"
#include "scenes/scene_context.h"

namespace scenes {

void BuildSaveStore(AreaSceneContext& context) {
    // The store reads its file as it wakes: it must know the file's name by then.
    engine::World::ConstructionBatch batch(context.world);
    engine::GameObject* object = MakeObject(context.world, "DataController", nullptr);
    auto* store = object->AddComponent<game::DataController>();
    store->filenameSuffix = context.area.filenameSuffix;
    context.handles.Publish(*store);
}

}  // namespace scenes
