/*
 * Owns the game objects and drives them through frames, scene loads and destruction. Activation,
 * deactivation and teardown funnel through a few methods whose per-component flags keep callbacks
 * paired and unrepeated, even when game code re-enters them. Destroy marks and queues; the memory
 * goes when the queue is flushed, near the end of a frame or during a scene load. Loops that call
 * game code go by index or over a copy, because callbacks may add objects and components.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>

#include "engine/core/change_count.h"
#include "engine/core/log.h"
#include "engine/scene/callback_guard.h"

namespace engine {
namespace {
World* g_current = nullptr;
}

World::World()
    : activeScene_(std::make_unique<Scene>("Untitled", -1)),
      keptScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      previousCurrent_(g_current) {
    // The previous world was saved above and is put back by the destructor, so worlds can be
    // nested if they are destroyed in reverse order.
    g_current = this;
}

World::~World() {
    // Everything goes as on quitting: routines first (they may point into components), then
    // each object's OnDisable and OnDestroy, then the services the components used.
    for (auto& o : objects_)
        for (auto& c : o->components_) routines_.StopAll(c.get());
    // Roots are gathered before any teardown, because callbacks may create objects and so
    // reallocate objects_.
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    for (GameObject* root : roots) TearDown(*root);
    objects_.clear();
    services_.clear();
    if (g_current == this) g_current = previousCurrent_;
}

std::size_t World::NextServiceIndex() {
    // One counter for the whole process, so an index means the same in every world.
    static std::atomic<std::size_t> next = 0;
    return next++;
}

World* World::Current() {
    return g_current;
}

// ---- objects ----

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    Register(std::move(object), parent);
    return raw;
}

void World::Register(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject& o = *object;
    // A starting value: with a parent, SetParent below replaces it with the scene of the parent's
    // root.
    o.scene_ = activeScene_.get();
    objects_.push_back(std::move(object));
    if (parent) o.transform().SetParent(parent, false);
}

GameObject* World::Instantiate(const ObjectTemplate& recipe, Vec3 position, float rotationZ,
                               Transform* parent) {
    // While the batch is open, new components are queued instead of woken, so Awake sees the
    // finished tree at its final position.
    ConstructionBatch batch(*this);
    GameObject* copy = CreateObject(recipe.name() + "(Clone)", parent);
    recipe.Build(*copy);
    // These are world values, converted against the parent that CreateObject has already linked.
    copy->transform().SetPosition(position);
    copy->transform().SetRotationZ(rotationZ);
    return copy;
}

void World::Destroy(GameObject* object) {
    if (!object || object->destroyRequested()) return;
    ++destroyRequestCount_;
    MarkForDestroy(*object);
    // Only the top object is queued. Its descendants are marked, so a later Destroy on one of them
    // returns early, and they are freed along with it.
    destroyQueue_.emplace_back(object);
}

// Marks the whole subtree at once, which hides its components from GetComponent and from updates
// while the memory stays valid until the flush.
void World::MarkForDestroy(GameObject& object) {
    object.destroyRequested_ = true;
    for (auto& c : object.components_) c->destroyRequested_ = true;
    for (Transform* child : object.transform().children()) MarkForDestroy(child->gameObject());
}

void World::Destroy(Component* component) {
    if (!component || component->destroyRequested()) return;
    ++destroyRequestCount_;
    component->destroyRequested_ = true;
    destroyQueue_.emplace_back(component);
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    Ref<GameObject> target(object);
    // The call has no owner, so cancelling a component's calls does not drop it. The weak handle
    // turns it into a no-op when the object has gone in the meantime.
    delayedCalls_.Add(nullptr, "Destroy", time_.time + delaySeconds, -1, [this, target] {
        if (target) Destroy(target.get());
    });
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The whole tree moves, from its root down, because a scene load chooses what to destroy by
    // the scene of each root.
    GameObject& root = object->transform().root().gameObject();
    std::function<void(GameObject&)> assign = [&](GameObject& o) {
        o.scene_ = keptScene_.get();
        for (Transform* child : o.transform().children()) assign(child->gameObject());
    };
    assign(root);
}

GameObject* World::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (Findable(*o) && o->name() == name) return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (Findable(*o) && o->tag() == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> found;
    for (auto& o : objects_)
        if (Findable(*o) && o->tag() == tag) found.push_back(o.get());
    return found;
}

// ---- component lifecycle ----

void World::ActivateComponent(Component& c) {
    // Reached from attaching, enabling, object activation and the end of a batch. Repeated calls
    // do no harm, since the flags below let each callback through only when it is due.
    if (c.destroyRequested() || !c.gameObject().activeInHierarchy()) return;
    if (!c.awoken_) {
        if (batchDepth_ > 0) {
            batchQueue_.emplace_back(&c);
            return;
        }
        // Set before the callback, so an Awake that toggles its component or object cannot run a
        // second time.
        c.awoken_ = true;
        pendingStart_.emplace_back(&c);
        GuardedCall("Awake", &c, [&] { c.Awake(); });
    }
    // Checked afresh because Awake may have disabled, deactivated or destroyed the component. A
    // disabled component still gets Awake, but not OnEnable.
    if (c.enabled_ && !c.onEnableCalled_ && c.gameObject().activeInHierarchy() && !c.destroyRequested()) {
        c.onEnableCalled_ = true;
        ChangeCount::Visible();
        GuardedCall("OnEnable", &c, [&] { c.OnEnable(); });
    }
}

void World::DeactivateComponent(Component& c) {
    // Without a preceding OnEnable there is no OnDisable, so a component that was never enabled
    // passes through silently.
    if (!c.onEnableCalled_) return;
    c.onEnableCalled_ = false;
    ChangeCount::Visible();
    GuardedCall("OnDisable", &c, [&] { c.OnDisable(); });
}

void World::OnObjectActivated(GameObject& object) {
    // The size is read on each pass because OnEnable may attach components. One attached that way
    // has been activated already, and the flags make its second visit harmless.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        if (!object.activeInHierarchy()) return;  // an OnEnable switched it off again
        ActivateComponent(*object.components_[i]);
    }
}

void World::OnObjectDeactivated(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // Routines stop here but not when a component is merely disabled. Delayed calls are left
        // alone and go on.
        routines_.StopAll(&c);
        DeactivateComponent(c);
    }
}

void World::EndBatch() {
    // Only the end of the outermost batch wakes components; inner ones just lower the depth.
    if (--batchDepth_ > 0) return;
    // Moved out first, because an Awake may open a batch of its own and fill batchQueue_ again.
    auto queue = std::move(batchQueue_);
    batchQueue_.clear();
    for (auto& ref : queue)
        if (Component* c = ref.get()) ActivateComponent(*c);
}

void World::RunStarts() {
    // Fixed up front, so a component woken by another's Start waits for the next frame.
    size_t count = pendingStart_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = pendingStart_[i].get();
        if (!c || c->started_ || c->destroyRequested() || !c->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not retried and the component still gets
        // updates.
        c->started_ = true;
        GuardedCall("Start", c, [c] { c->Start(); });
    }
    // Components that are inactive or disabled stay in the list and get their Start in the first
    // frame that finds them ready.
    std::erase_if(pendingStart_, [](const Ref<Component>& ref) {
        Component* c = ref.get();
        return !c || c->started_ || c->destroyRequested();
    });
}

void World::RunUpdates(bool late) {
    // Objects created during the pass are left out of it. Destroy only queues, so the indices stay
    // valid while game code runs.
    size_t objectCount = objects_.size();
    for (size_t i = 0; i < objectCount; ++i) {
        GameObject& o = *objects_[i];
        size_t componentCount = o.components_.size();
        for (size_t j = 0; j < componentCount && j < o.components_.size(); ++j) {
            if (!o.activeInHierarchy() || o.destroyRequested()) break;
            Component& c = *o.components_[j];
            // Keeps Update from ever coming before Start: a component added during this pass is
            // not started yet and waits for a later frame.
            if (!c.started_ || !c.enabled_ || c.destroyRequested()) continue;
            if (late)
                GuardedCall("LateUpdate", &c, [&c] { c.LateUpdate(); });
            else
                GuardedCall("Update", &c, [&c] { c.Update(); });
        }
    }
}

template <class F>
void World::ForEachWokenComponent(F&& f) {
    size_t objectCount = objects_.size();
    for (size_t i = 0; i < objectCount; ++i) {
        GameObject& o = *objects_[i];
        for (size_t j = 0; j < o.components_.size(); ++j) {
            // Asked again for each component, since the previous callback may have switched the
            // object off. The enabled flag is not checked, so disabled components hear these
            // notices too.
            if (!o.activeInHierarchy() || o.destroyRequested()) break;
            Component& c = *o.components_[j];
            if (c.awoken_ && !c.destroyRequested()) f(c);
        }
    }
}

// ---- destruction ----

void World::TearDown(GameObject& object) {
    // By index: a component's OnDisable or OnDestroy may add a component to its object.
    auto& components = object.components_;
    // This object's OnDisable calls come first, then the full teardown of each child, then its own
    // OnDestroy calls, so a parent's OnDestroy runs after those of its children.
    for (size_t i = 0; i < components.size(); ++i) DeactivateComponent(*components[i]);
    for (Transform* child : std::vector<Transform*>(object.transform().children()))
        TearDown(child->gameObject());
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        routines_.StopAll(c);
        delayedCalls_.CancelAll(c);
        // A component that never woke, for example on an object that was never active, gets no
        // OnDestroy.
        if (c->awoken_) GuardedCall("OnDestroy", c, [c] { c->OnDestroy(); });
    }
}

void World::Release(GameObject& root) {
    std::unordered_set<GameObject*> doomed;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        doomed.insert(&o);
        for (Transform* child : o.transform().children()) collect(child->gameObject());
    };
    collect(root);
    // Unlinks the tree from a surviving parent, which would otherwise keep a pointer to freed
    // memory.
    root.transform().DetachFromParent();
    // Children before parents, so no destructor meets a freed parent.
    std::vector<std::unique_ptr<GameObject>> freed;
    for (auto& o : objects_)
        if (doomed.count(o.get())) freed.push_back(std::move(o));
    // The moves above left null slots; they are removed before the destructors run.
    std::erase(objects_, nullptr);
    std::reverse(freed.begin(), freed.end());
    freed.clear();
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more; keep going until the queue stays empty.
    while (!destroyQueue_.empty()) {
        // The queue is taken whole, so requests made by callbacks collect in a fresh one for the
        // next round.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue) {
            Object* target = ref.get();
            // The target may have been freed already, along with a parent handled earlier in the
            // queue.
            if (!target) continue;
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                TearDown(*object);
                Release(*object);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                DeactivateComponent(*component);
                routines_.StopAll(component);
                delayedCalls_.CancelAll(component);
                if (component->awoken_)
                    GuardedCall("OnDestroy", component, [component] { component->OnDestroy(); });
                auto& list = component->gameObject().components_;
                // Erasing the owning pointer frees the component, so nothing may touch it after
                // this.
                std::erase_if(list, [component](auto& c) { return c.get() == component; });
            }
        }
    }
}

// ---- scenes ----

int World::AddScene(std::string name, SceneBuilder builder) {
    sceneList_.push_back({std::move(name), std::move(builder)});
    // The build index is the position in the list, so the order of AddScene calls defines it.
    return static_cast<int>(sceneList_.size()) - 1;
}

int World::SceneIndexOf(const std::string& name) const {
    for (size_t i = 0; i < sceneList_.size(); ++i)
        if (sceneList_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string World::SceneNameAt(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= sceneCount()) return {};
    return sceneList_[static_cast<size_t>(buildIndex)].name;
}

bool World::LoadScene(const std::string& name) {
    int index = SceneIndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the scene list");
        return false;
    }
    return LoadScene(index);
}

bool World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Log::Error("Scene with index " + std::to_string(buildIndex) + " couldn't be loaded: no such scene");
        return false;
    }
    // One slot only: of several requests in the same frame the last wins.
    pendingSceneIndex_ = buildIndex;
    // Outside a frame (start-up, tests) the load happens now.
    if (phase_ == FramePhase::Idle) LoadPendingScene();
    return true;
}

void World::LoadPendingScene() {
    while (pendingSceneIndex_ >= 0) {
        // Cleared before the load, so a request made by the builder or a listener during a frame
        // counts as new and is served by the next round.
        int index = std::exchange(pendingSceneIndex_, -1);
        for (auto& o : objects_)
            if (!o->transform().parent() && o->scene_ == activeScene_.get()) Destroy(o.get());
        // The old objects must be gone before the new ones wake; a KeepFirst singleton, for
        // example, can claim Instance only once the old holder has let go.
        FlushDestroyed();
        auto previous = std::move(activeScene_);
        previous->loaded_ = false;
        activeScene_ = std::make_unique<Scene>(sceneList_[static_cast<size_t>(index)].name, index);
        {
            // The enclosing braces close the batch before sceneLoaded_ is emitted, so listeners
            // meet components that are already awake.
            ConstructionBatch batch(*this);
            if (auto& build = sceneList_[static_cast<size_t>(index)].builder) {
                try {
                    build(*this);
                } catch (...) {
                    // What was built before the error stays, and the scene still counts as loaded.
                    ReportCallbackError("Building the scene '" + activeScene_->name() + "'", nullptr);
                }
            }
        }
        sceneLoaded_.Emit(*activeScene_);
    }
}

// ---- frame ----

void World::Step(float unscaledDeltaSeconds) {
    // With a maximum of 0.1, a stall of 3 seconds counts as 0.1 and a negative delta as 0. At a
    // timeScale of 0.5 game time then advances by 0.05, while unscaled time advances by the full
    // 0.1.
    float dt = std::clamp(unscaledDeltaSeconds, 0.0f, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    // Game code cannot break a frame (its calls are guarded); should the engine itself fail, the
    // world is still between frames afterwards.
    struct BackToIdle {
        FramePhase& phase;
        ~BackToIdle() { phase = FramePhase::Idle; }
    } backToIdle{phase_};
    // Set ahead of each stage: while the phase is not Idle, LoadScene only records its request.
    phase_ = FramePhase::Triggers;
    stage(Stage::Triggers).Emit();
    phase_ = FramePhase::Pointer;
    stage(Stage::Pointer).Emit();
    phase_ = FramePhase::Start;
    RunStarts();
    phase_ = FramePhase::Update;
    RunUpdates(false);
    phase_ = FramePhase::Routines;
    routines_.Resume(RoutineStage::AfterUpdate, time_);
    phase_ = FramePhase::DelayedCalls;
    delayedCalls_.Run(time_.time);
    phase_ = FramePhase::Tweens;
    stage(Stage::Tweens).Emit();
    phase_ = FramePhase::LateUpdate;
    RunUpdates(true);
    phase_ = FramePhase::Render;
    stage(Stage::Render).Emit();
    phase_ = FramePhase::EndOfFrame;
    routines_.Resume(RoutineStage::EndOfFrame, time_);
    phase_ = FramePhase::Destruction;
    // Freeing waits until here, when the frame's loops over objects and components have finished,
    // and comes before the scene load.
    FlushDestroyed();
    phase_ = FramePhase::SceneLoad;
    LoadPendingScene();
}

void World::SendApplicationFocus(bool focused) {
    // Stored first, so callbacks that read the application state see the new value.
    application_.focused = focused;
    ForEachWokenComponent(
        [&](Component& c) { GuardedCall("OnApplicationFocus", &c, [&] { c.OnApplicationFocus(focused); }); });
}

void World::SendApplicationPause(bool paused) {
    application_.paused = paused;
    ForEachWokenComponent(
        [&](Component& c) { GuardedCall("OnApplicationPause", &c, [&] { c.OnApplicationPause(paused); }); });
}

void World::SendApplicationQuit() {
    ForEachWokenComponent(
        [](Component& c) { GuardedCall("OnApplicationQuit", &c, [&] { c.OnApplicationQuit(); }); });
}

}  // namespace engine
