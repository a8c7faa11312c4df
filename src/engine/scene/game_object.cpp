/*
 * Keeps an object's components, scene and effective active state in step with the tree. Attaching
 * a component, switching the object and changing its parent lead to the world, which runs the
 * lifecycle callbacks. The effective state is cached and recomputed from the top down, so a
 * parent's value must be current before its children read it.
 */
#include "engine/scene/game_object.h"

#include <typeindex>
#include <unordered_map>

#include "engine/scene/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

Scene& GameObject::scene() const {
    return *scene_;
}

namespace {

// Component classes in the order their first instance was attached, numbered from 1.
std::uint32_t ClassIndexOf(const Component& c) {
    static std::unordered_map<std::type_index, std::uint32_t> indices;
    auto [it, added] = indices.try_emplace(std::type_index(typeid(c)), 0);
    // The new entry already counts in size(), so the first class gets 1 and 0 stays free to mean
    // "not attached".
    if (added) it->second = static_cast<std::uint32_t>(indices.size());
    return it->second;
}

}  // namespace

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    c.classIndex_ = ClassIndexOf(c);
    components_.push_back(std::move(component));
    // Comes last because Awake may run inside this call and needs the owner, the class index and
    // the component list in place.
    world_->ActivateComponent(c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() {
    if (Transform* parent = transform_.parent()) {
        // A subtree takes the scene of its new root.
        std::function<void(GameObject&, Scene*)> assign = [&](GameObject& o, Scene* s) {
            o.scene_ = s;
            for (Transform* child : o.transform_.children()) assign(child->gameObject(), s);
        };
        assign(*this, parent->root().gameObject().scene_);
    }
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    Transform* parent = transform_.parent();
    // An object that is itself active under an inactive parent gives false; callbacks run only
    // when the result differs from the cached value.
    bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (now)
            world_->OnObjectActivated(*this);
        else
            world_->OnObjectDeactivated(*this);
    }
    // Children may be reparented by the callbacks above: walk a copy.
    for (Transform* child : std::vector<Transform*>(transform_.children()))
        if (child->parent() == &transform_) child->gameObject().RefreshActiveInHierarchy();
}

}  // namespace engine
