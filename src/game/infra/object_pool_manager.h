#pragma once
// One pool per template, found by name: the template's name gives the pool when a copy is taken,
// the copy's name without "(Clone)" gives it back.
#include <map>
#include <string>

#include "engine/scene/object_template.h"
#include "engine/scene/scene_singleton.h"
#include "game/infra/object_pool.h"

namespace game {

class ObjectPoolManager
    : public engine::SceneSingleton<ObjectPoolManager, engine::InstancePolicy::Overwrite> {
  public:
    // The live manager; one is made on an object of its own when there is none. (It hides the
    // slot the base fills, `SceneSingleton::Instance`.)
    static ObjectPoolManager* Instance();

    void PreloadObject(const engine::TemplateRef& objectToPreload, int preloadAmount, float spawnTime);
    engine::GameObject* SpawnObject(const engine::TemplateRef& objectToSpawn);
    bool RemoveObject(engine::GameObject* objectToRemove);
    void RemoveObject(engine::GameObject* objectToRemove, float time);

    static std::string GetObjectPoolName(const std::string& objectName);
    static std::string GetCleanObjectName(const std::string& objectName);
    void CreateNewObjectPool(const engine::TemplateRef& object);

    ObjectPool* FindPool(const std::string& poolName);
    const std::map<std::string, ObjectPool>& ActiveObjectPools() const { return activeObjectPools; }

  private:
    engine::Routine PreloadRoutine(engine::TemplateRef objectToPreload, std::string poolName, int amount,
                                   float spawnTime);
    engine::Routine RemoveLater(engine::Ref<engine::GameObject> object, float time);

    std::map<std::string, ObjectPool> activeObjectPools;
};

}  // namespace game
