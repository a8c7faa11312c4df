#pragma once
// Behaviour attached to a game object. The world calls the lifecycle methods in the documented
// frame order (see world.h); routines and delayed calls started here belong to this component.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/object.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;
struct PointerEvent;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    // A small number for the component's class, the same for all its instances; 0 until attached.
    std::uint32_t classIndex() const { return classIndex_; }

    // Routines run only while the object is active; deactivating it stops them.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

    // Delayed calls by name, in game time; they keep running while the object is inactive.
    void Invoke(const std::string& name, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds,
                         std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Pointer events on this object's collider.
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

    // Overlaps of this object's trigger collider with another.
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // Application notices.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    std::uint32_t classIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // pairs every OnEnable with one OnDisable
};

}  // namespace engine
