#include "engine/scene/game_object.h"

#include "engine/scene/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

Scene& GameObject::scene() const {
    return *scene_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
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
