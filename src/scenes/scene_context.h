#pragma once
// What the builders of an area scene share while they run: the world they build into, the area's
// data, and the handles of the pieces already built, which later builders read and wire to.
//
// A builder takes what it needs from the handles and leaves there what others need of it. The
// pieces of the core loop have a field each; a feature added later publishes its controller by
// type (`Publish`) and whoever needs it finds it there (`Find`), so a new feature adds its own
// builder file and one line in the scene's list of steps, and changes no other builder.
#include <typeindex>
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/object_template.h"
#include "scenes/area_data.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
class GameController;
class InformationPopupController;
class ParkingController;
class ParkingSpotsGrid;
class RaceController;
class TrackLimitIndicator;
}  // namespace game

namespace scenes {

class SceneHandles {
  public:
    engine::Ref<engine::GameObject> camera;
    engine::Ref<engine::GameObject> services;  // the scheduler, the pools and what they preload
    engine::Ref<game::GameController> gameController;
    engine::TemplateRef carTemplate;
    engine::Ref<game::RaceController> race;
    engine::Ref<engine::GameObject> startLine;
    engine::Ref<engine::GameObject> finishLine;
    engine::Ref<game::TrackLimitIndicator> indicator;
    engine::Ref<game::ParkingController> parking;
    engine::Ref<game::ParkingSpotsGrid> grid;
    engine::Ref<engine::GameObject> hud;  // the screen canvas of the HUD; panels and buttons go on it
    engine::Ref<game::InformationPopupController> notice;

    // A piece a later feature adds, by the type of its component: one per type.
    template <class T>
    void Publish(T& component) {
        published_[std::type_index(typeid(T))] = engine::Ref<engine::Component>(&component);
    }
    // Null when no builder has published one (yet, or in this scene).
    template <class T>
    T* Find() const {
        auto found = published_.find(std::type_index(typeid(T)));
        return found == published_.end() ? nullptr : static_cast<T*>(found->second.get());
    }

  private:
    std::unordered_map<std::type_index, engine::Ref<engine::Component>> published_;
};

// How a scene is started, for testers and tools.
struct SceneOptions {
    bool skipTutorial = false;  // a new game counts as having watched the tutorial
    bool testPanel = false;     // the tuning panel in the scene: test mode
};

struct AreaSceneContext {
    engine::World& world;
    const AreaData& area;
    SceneHandles handles;
    SceneOptions options;
};

// One step of building an area scene: one piece of it (the track, the grid, the HUD …).
using SceneBuilderStep = void (*)(AreaSceneContext& context);

}  // namespace scenes
