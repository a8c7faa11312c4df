/*
 * Queues sleeping objects and hands them out oldest first. AddObject parents an object under the
 * pool's node, switches it off and queues it; GetObject wakes the front one or instantiates the
 * template when too few wait. The queue holds references that can go empty, so dead entries are
 * cleared before each hand-out.
 */
#include "game/infra/object_pool.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace game {

ObjectPool::ObjectPool(engine::TemplateRef poolObject_, engine::GameObject* parentTransform_,
                       std::string name_)
    : parentTransform(parentTransform_), name(std::move(name_)), poolObject(std::move(poolObject_)) {}

// Skips empty references, but a copy whose destruction is only requested still counts until the
// next GetObject.
int ObjectPool::IdleCount() const {
    return static_cast<int>(std::count_if(pooledObjects.begin(), pooledObjects.end(),
                                          [](auto& ref) { return static_cast<bool>(ref); }));
}

void ObjectPool::AddObject(engine::GameObject* objectToAdd) {
    if (!objectToAdd) return;
    engine::GameObject* node = parentTransform.get();
    // If the pool's node is gone, the object sleeps at the scene root instead.
    objectToAdd->transform().SetParent(node ? &node->transform() : nullptr, true);
    objectToAdd->SetActive(false);
    pooledObjects.emplace_back(objectToAdd);
}

void ObjectPool::DropDestroyed() {
    // A copy destroyed while it waited (say, with its scene) can never be handed out again.
    std::erase_if(pooledObjects, [](auto& ref) { return !ref || ref->destroyRequested(); });
}

engine::GameObject* ObjectPool::GetObject() {
    // Must come before the size test: a dead entry would count towards the two and could be handed
    // out.
    DropDestroyed();
    if (pooledObjects.size() < 2) {
        engine::World& world = parentTransform ? parentTransform->world() : *engine::World::Current();
        return world.Instantiate(*poolObject, {100, 0, 0}, 0, nullptr);
    }
    engine::GameObject* object = pooledObjects.front().get();
    pooledObjects.pop_front();
    object->transform().SetParent(nullptr, true);
    object->SetActive(true);
    return object;
}

}  // namespace game
