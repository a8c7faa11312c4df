/*
 * Passes a component's requests on to its game object and its world. Routines go to the world's
 * scheduler and delayed calls to its queue, both with this component as owner, so they can be
 * stopped for it alone. The way there runs through gameObject_, which is null until the component
 * is attached, so a constructor must not use them.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}
World& Component::world() const {
    return gameObject_->world();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the world is called, because ActivateComponent reads the flag to decide on
    // OnEnable.
    enabled_ = enabled;
    if (enabled)
        world().ActivateComponent(*this);
    else
        world().DeactivateComponent(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!gameObject_->activeInHierarchy() || destroyRequested()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + gameObject_->name() +
                     "' is inactive!");
        return {};
    }
    World& w = world();
    return w.routines_.Start(this, std::move(routine), w.time_, w.routineStage());
}

void Component::StopCoroutine(RoutineHandle& handle) {
    if (handle) world().routines_.Stop(handle);
    handle = {};
}

void Component::StopAllCoroutines() {
    world().routines_.StopAll(this);
}

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> call) {
    World& w = world();
    w.delayedCalls_.Add(this, name, w.time_.time + delaySeconds, -1, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds,
                                std::function<void()> call) {
    World& w = world();
    // Invoke passes -1 for a call that does not repeat, so a negative interval becomes 0 here to
    // stay distinct from it. At time 10, a delay of 2 makes the first call due at 12.
    w.delayedCalls_.Add(this, name, w.time_.time + delaySeconds, repeatSeconds < 0 ? 0 : repeatSeconds,
                        std::move(call));
}

void Component::CancelInvoke(const std::string& name) {
    world().delayedCalls_.Cancel(this, name);
}
void Component::CancelInvoke() {
    world().delayedCalls_.CancelAll(this);
}
bool Component::IsInvoking(const std::string& name) const {
    return world().delayedCalls_.IsPending(this, name);
}

}  // namespace engine
