#pragma once
// The world owns every object of the loaded scene and of the kept-objects scene, the clock, the
// routines and delayed calls, and steps them frame by frame.
//
// Frame order of Step(dt):
//   1. advance time (dt clamped to maximumDeltaTime, then scaled by timeScale)
//   2. Stage::Triggers   trigger overlaps: enter / stay / exit
//   3. Stage::Pointer    pointer events (UI first; UI under the pointer blocks the world)
//   4. Start of components that have not started (added before this frame's Start pass)
//   5. Update
//   6. routines waiting for the next frame, seconds, real seconds or a condition
//   7. delayed calls that are due
//   8. Stage::Tweens
//   9. LateUpdate
//  10. Stage::Render
//  11. routines waiting for the end of the frame
//  12. deferred destruction: OnDisable, OnDestroy, then the objects go and their Refs read empty
//  13. a pending scene load: the scene's objects go (kept ones stay), the new scene is built,
//      and the scene-loaded notice is sent; its components start on the next frame
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/time_state.h"

namespace engine {

enum class Stage { Triggers, Pointer, Tweens, Render };
enum class FramePhase {
    Idle,
    Triggers,
    Pointer,
    Start,
    Update,
    Routines,
    DelayedCalls,
    Tweens,
    LateUpdate,
    Render,
    EndOfFrame,
    Destruction,
    SceneLoad
};

struct ApplicationState {
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    int targetFrameRate = 60;
    bool screenNeverSleeps = false;
};

// Something the world keeps for its whole life (tweens, triggers, input, sound); made on first use.
class WorldService {
  public:
    virtual ~WorldService() = default;
};

class World {
  public:
    using SceneBuilder = std::function<void(World&)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world most recently made that still exists.
    static World* Current();

    // Objects.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    GameObject* Instantiate(const ObjectTemplate& recipe, Vec3 position = {}, float rotationZ = 0,
                            Transform* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void Destroy(GameObject* object, float delaySeconds);
    void DontDestroyOnLoad(GameObject* object);
    // Counts the Destroy calls that marked something, so a caller can tell cheaply that nothing
    // has been marked since it last looked.
    std::uint64_t destroyRequestCount() const { return destroyRequestCount_; }

    // Lookups see active objects that are not about to be destroyed, in creation order.
    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (auto& o : objects_)
            if (Findable(*o))
                if (T* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (auto& o : objects_)
            if (Findable(*o))
                for (T* c : o->GetComponents<T>()) found.push_back(c);
        return found;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // While a batch is open, new components wait for their Awake and OnEnable until it closes,
    // so a recipe can wire a whole object tree before any of it wakes.
    class ConstructionBatch {
      public:
        explicit ConstructionBatch(World& world) : world_(world) { ++world_.batchDepth_; }
        ~ConstructionBatch() { world_.EndBatch(); }
        ConstructionBatch(const ConstructionBatch&) = delete;
        ConstructionBatch& operator=(const ConstructionBatch&) = delete;

      private:
        World& world_;
    };

    // Scenes: the game's list of scenes, by name, each with a builder.
    int AddScene(std::string name, SceneBuilder builder);
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    const Scene& activeScene() const { return *activeScene_; }
    int sceneCount() const { return static_cast<int>(sceneList_.size()); }
    std::string SceneNameAt(int buildIndex) const;
    int SceneIndexOf(const std::string& name) const;
    Signal<const Scene&>& sceneLoaded() { return sceneLoaded_; }

    // Time and the frame loop.
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    void Step(float unscaledDeltaSeconds);
    FramePhase phase() const { return phase_; }
    Signal<>& stage(Stage which) { return stages_[static_cast<int>(which)]; }

    // Application notices, sent to every woken component of every active object.
    ApplicationState& application() { return application_; }
    void SendApplicationFocus(bool focused);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    void Quit() { application_.quitRequested = true; }

    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }

    // Looked up by a number per service class rather than by type name: UI layout asks for the
    // screen many times a frame.
    template <class T>
    T& Service() {
        static const std::size_t index = NextServiceIndex();
        if (index >= services_.size() || !services_[index]) {
            // Made before it is stored: its constructor may ask for other services.
            auto made = std::make_unique<T>(*this);
            if (index >= services_.size()) services_.resize(index + 1);
            services_[index] = std::move(made);
        }
        return static_cast<T&>(*services_[index]);
    }

  private:
    friend class GameObject;
    friend class Component;

    static std::size_t NextServiceIndex();
    bool Findable(const GameObject& o) const { return o.activeInHierarchy() && !o.destroyRequested(); }
    void Register(std::unique_ptr<GameObject> object, Transform* parent);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void OnObjectActivated(GameObject& object);
    void OnObjectDeactivated(GameObject& object);
    void EndBatch();
    void MarkForDestroy(GameObject& object);
    void RunStarts();
    void RunUpdates(bool late);
    void FlushDestroyed();
    void TearDown(GameObject& object);
    void Release(GameObject& root);
    void LoadPendingScene();
    template <class F>
    void ForEachWokenComponent(F&& f);
    RoutineStage routineStage() const {
        return phase_ >= FramePhase::EndOfFrame ? RoutineStage::EndOfFrame : RoutineStage::AfterUpdate;
    }

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> batchQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    int batchDepth_ = 0;
    std::uint64_t destroyRequestCount_ = 0;

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::vector<SceneEntry> sceneList_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> keptScene_;
    int pendingSceneIndex_ = -1;
    Signal<const Scene&> sceneLoaded_{"Scene-loaded notice"};

    TimeState time_;
    FramePhase phase_ = FramePhase::Idle;
    Signal<> stages_[4] = {Signal<>("Trigger stage"), Signal<>("Pointer stage"), Signal<>("Tween stage"),
                           Signal<>("Render stage")};
    ApplicationState application_;
    RoutineScheduler routines_;
    DelayedCalls delayedCalls_;
    std::vector<std::unique_ptr<WorldService>> services_;
    World* previousCurrent_ = nullptr;
};

}  // namespace engine
