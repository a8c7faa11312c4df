/*
 * Creates one object holding the scheduler, the pool manager and the preloader, and lets other
 * builders queue templates on that preloader.
 */
#include "scenes/services_builder.h"

#include "engine/scene/world.h"
#include "game/infra/object_pool_manager.h"
#include "game/infra/pool_preloader.h"
#include "game/infra/scheduler.h"
#include "scenes/builder_kit.h"
#include "scenes/scene_context.h"

namespace scenes {

void BuildServices(AreaSceneContext& context) {
    engine::GameObject* services = MakeObject(context.world, "Services", nullptr);
    services->AddComponent<game::Scheduler>();
    services->AddComponent<game::ObjectPoolManager>();
    services->AddComponent<game::PoolPreloader>();
    context.handles.services = services;
}

// Needs BuildServices to have run, since it goes through the services handle. Recipe and count go
// into two lists matched by index, so both must be pushed together.
void PreloadIntoPool(AreaSceneContext& context, engine::TemplateRef recipe, int count) {
    auto* preloader = context.handles.services->GetComponent<game::PoolPreloader>();
    preloader->objectsToPreload.push_back(std::move(recipe));
    preloader->objectPreloadCounts.push_back(count);
}

}  // namespace scenes
