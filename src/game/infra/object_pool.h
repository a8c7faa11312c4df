#pragma once
// The idle copies of one template, waiting under the pool's node until the game needs one.
#include <deque>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/object_template.h"

namespace game {

class ObjectPool {
  public:
    ObjectPool(engine::TemplateRef poolObject, engine::GameObject* parentTransform, std::string name);

    engine::GameObject* ParentTransform() const { return parentTransform.get(); }
    void SetParentTransform(engine::GameObject* node) { parentTransform = node; }
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const engine::TemplateRef& PoolObject() const { return poolObject; }
    int IdleCount() const;

    // Puts the object to sleep under the pool's node, at the back of the queue. Giving the same
    // object back twice queues it twice: callers give back once per spawn.
    void AddObject(engine::GameObject* objectToAdd);
    // The oldest idle copy, woken and moved to the scene root; a fresh copy at (100, 0, 0) while
    // fewer than two wait, so that one idle copy always stays back.
    engine::GameObject* GetObject();

  private:
    void DropDestroyed();

    engine::Ref<engine::GameObject> parentTransform;
    std::string name;
    engine::TemplateRef poolObject;
    std::deque<engine::Ref<engine::GameObject>> pooledObjects;
};

}  // namespace game
