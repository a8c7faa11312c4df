/*
 * Maps template names to pools and moves copies between them and the scene. Spawning and
 * preloading make a missing pool under the template's name plus "_Pool"; returning an object
 * strips "(Clone)" from its name to reach the same key, so a copy renamed while in use no longer
 * finds its pool. The spread-out preload and the delayed return run as coroutines on this
 * component.
 */
#include "game/infra/object_pool_manager.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace game {

ObjectPoolManager* ObjectPoolManager::Instance() {
    // The base must be named: inside this class plain Instance is this function, not the slot.
    if (SceneSingleton::Instance) return SceneSingleton::Instance;
    engine::World& world = *engine::World::Current();
    return world.CreateObject("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
}

std::string ObjectPoolManager::GetObjectPoolName(const std::string& objectName) {
    return objectName + "_Pool";
}

// Removes repeated markers too, not just one at the end: "Car(Clone)(Clone)" becomes "Car", which
// leads to "Car_Pool".
std::string ObjectPoolManager::GetCleanObjectName(const std::string& objectName) {
    static const std::string clone = "(Clone)";
    std::string clean = objectName;
    for (size_t at = clean.find(clone); at != std::string::npos; at = clean.find(clone, at))
        clean.erase(at, clone.size());
    return clean;
}

// The pointer stays good while other pools are added, because std::map does not move its entries.
ObjectPool* ObjectPoolManager::FindPool(const std::string& poolName) {
    auto found = activeObjectPools.find(poolName);
    return found == activeObjectPools.end() ? nullptr : &found->second;
}

void ObjectPoolManager::CreateNewObjectPool(const engine::TemplateRef& object) {
    std::string poolName = GetObjectPoolName(object->name());
    engine::GameObject* node = world().CreateObject(poolName);
    // Replaces a pool of the same name together with its queue, so PreloadObject and SpawnObject
    // call this only after FindPool found none.
    activeObjectPools.insert_or_assign(poolName, ObjectPool(object, node, poolName));
}

void ObjectPoolManager::PreloadObject(const engine::TemplateRef& objectToPreload, int preloadAmount,
                                      float spawnTime) {
    if (!objectToPreload) return;
    std::string poolName = GetObjectPoolName(objectToPreload->name());
    // A name that already has a pool is left alone: a second preload, or one after the first
    // spawn, adds no copies.
    if (FindPool(poolName)) return;
    // Made before the routine starts, so a spawn during the preload uses this pool instead of
    // making another.
    CreateNewObjectPool(objectToPreload);
    StartCoroutine(PreloadRoutine(objectToPreload, poolName, preloadAmount, spawnTime));
}

// The template and name are taken by value because the routine goes on after PreloadObject has
// returned.
engine::Routine ObjectPoolManager::PreloadRoutine(engine::TemplateRef objectToPreload, std::string poolName,
                                                  int amount, float spawnTime) {
    // Spread the copies over spawnTime instead of making them all in one frame.
    double interval = amount > 0 ? spawnTime / static_cast<double>(amount) : 0;
    // Ten copies over 2 seconds gives a wait of 0.2 s after each; an amount of 0 or less makes
    // none.
    for (int count = 0; count < amount; ++count) {
        // Looked up again each round, since the entry may have been replaced during the wait.
        if (ObjectPool* pool = FindPool(poolName)) {
            engine::GameObject* copy = world().Instantiate(*objectToPreload);
            if (engine::GameObject* node = pool->ParentTransform())
                copy->transform().SetParent(&node->transform());
            copy->SetActive(false);
            pool->AddObject(copy);
        }
        co_await engine::Seconds(interval);
    }
}

engine::GameObject* ObjectPoolManager::SpawnObject(const engine::TemplateRef& objectToSpawn) {
    if (!objectToSpawn) return nullptr;
    std::string poolName = GetObjectPoolName(objectToSpawn->name());
    if (!FindPool(poolName)) CreateNewObjectPool(objectToSpawn);
    // Cannot be null here, as the line above filled the gap. A new pool is empty, so GetObject
    // instantiates the copy.
    return FindPool(poolName)->GetObject();
}

// On false the object is left as it was, still active and in place; the caller has to deal with
// it.
bool ObjectPoolManager::RemoveObject(engine::GameObject* objectToRemove) {
    if (!objectToRemove) return false;
    std::string cleanName = GetCleanObjectName(objectToRemove->name());
    ObjectPool* pool = FindPool(GetObjectPoolName(cleanName));
    if (!pool) {
        engine::Log::Warning(
            "<color=red>Object Pool Error</color>: Failed to remove object, no object pool exists for object "
            "<color=red>" +
            cleanName + "</color>");
        return false;
    }
    pool->AddObject(objectToRemove);
    return true;
}

void ObjectPoolManager::RemoveObject(engine::GameObject* objectToRemove, float time) {
    StartCoroutine(RemoveLater(engine::Ref<engine::GameObject>(objectToRemove), time));
}

engine::Routine ObjectPoolManager::RemoveLater(engine::Ref<engine::GameObject> object, float time) {
    co_await engine::Seconds(time);
    // The reference is empty if the object was destroyed during the wait, and then there is
    // nothing to give back.
    if (object) RemoveObject(object.get());
}

}  // namespace game
