#pragma once
// A component that its class reaches through the static `Instance` while it lives:
//
//   class RaceController : public engine::SceneSingleton<RaceController> { ... };
//   RaceController::Instance->AddRacer(car);
//
// The component claims `Instance` when it wakes: under KeepFirst only if no other holds it, under
// Overwrite always. It lets go when it is destroyed (with its scene or on its own), so no
// `Instance` ever points at a component that has gone and the next scene's component can claim it.
//
// Awake and OnDestroy are final, so a subclass cannot forget the claim: its own start-up goes in
// OnAwake (run after the claim, whether or not this one won it) and its clean-up in OnDestroying
// (run while `Instance` still holds it).
#include "engine/scene/component.h"

namespace engine {

enum class InstancePolicy {
    KeepFirst,  // a later component leaves `Instance` with the one that has it
    Overwrite,  // the latest component to wake takes `Instance`
};

template <class T, InstancePolicy Policy = InstancePolicy::KeepFirst>
class SceneSingleton : public Component {
  public:
    static inline T* Instance = nullptr;

    void Awake() final {
        if (Policy == InstancePolicy::Overwrite || !Instance) {
            Instance = static_cast<T*>(this);
            holder_ = this;
        }
        OnAwake();
    }

    void OnDestroy() final {
        OnDestroying();
        Release();
    }

  protected:
    SceneSingleton() = default;
    // Also lets go when the clean-up above never finished (a hook that threw).
    ~SceneSingleton() override { Release(); }

    virtual void OnAwake() {}
    virtual void OnDestroying() {}

  private:
    void Release() {
        if (holder_ != this) return;
        holder_ = nullptr;
        Instance = nullptr;
    }

    // Who holds `Instance`, as a pointer to this base: comparable without casting a half-destroyed T.
    static inline SceneSingleton* holder_ = nullptr;
};

}  // namespace engine
