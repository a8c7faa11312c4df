/*
 * Pairs each template with the count at the same index and has the pool manager preload it with a
 * spawn time of 0, so no waiting time is spread between copies.
 */
#include "game/infra/pool_preloader.h"

#include "engine/core/log.h"
#include "game/infra/object_pool_manager.h"

namespace game {

void PoolPreloader::Start() {
    if (objectPreloadCounts.size() != objectsToPreload.size())
        engine::Log::Warning("PoolPreloader: " + std::to_string(objectsToPreload.size()) + " templates but " +
                             std::to_string(objectPreloadCounts.size()) +
                             " counts; templates without a count are skipped");
    // Stops at the shorter list: three templates with two counts preload the first two.
    for (size_t i = 0; i < objectsToPreload.size() && i < objectPreloadCounts.size(); ++i)
        ObjectPoolManager::Instance()->PreloadObject(objectsToPreload[i], objectPreloadCounts[i], 0);
}

}  // namespace game
