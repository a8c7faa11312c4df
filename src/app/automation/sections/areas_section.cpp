// `areas`: every area in the order of the area row, with its scene, whether it is unlocked and
// whether its button and its badge are on screen; `loading`: the loading screen of an area switch
// is on screen. `area:I` is area button I (the `area I` command presses it).
#include <memory>

#include "app/automation/protocol_section.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/areas/level_manager.h"

namespace app {
namespace {

bool Shown(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

class AreasSection : public ProtocolSection {
  public:
    void AddState(StateWriter& state) const override {
        const game::LevelManager* manager = game::LevelManager::Instance;
        state.List("areas", [manager](StateWriter& areas) {
            if (!manager) return;
            for (const game::LevelSetting& area : manager->levelSettings)
                areas.AppendObject([&area](StateWriter& a) {
                    a.Set("scene", area.sceneName);
                    a.Set("unlocked", area.unlocked);
                    a.Set("button", Shown(area.button ? &area.button->gameObject() : nullptr));
                    a.Set("badge", Shown(area.NotificationIcon.get()));
                });
        });
        const engine::Image* screen = manager ? manager->LoadingScreenBackground.get() : nullptr;
        state.Set("loading", Shown(screen ? &screen->gameObject() : nullptr));
    }

    std::vector<std::string> Targets() const override { return {"area:I"}; }

    Resolved Resolve(const TargetRequest& request) const override {
        const game::LevelManager* manager = game::LevelManager::Instance;
        if (!manager || request.index < 0 || request.index >= static_cast<int>(manager->levelSettings.size()))
            return Resolved::Refused("there is no area " + std::to_string(request.index));
        const game::LevelSetting& area = manager->levelSettings[static_cast<size_t>(request.index)];
        if (!area.unlocked) return Resolved::Refused("area " + std::to_string(request.index) + " is locked");
        if (!area.button || !Shown(&area.button->gameObject()))
            return Resolved::Refused("the area row is not on screen (it shows from two unlocked areas on)");
        return Resolved::To(&area.button->gameObject());
    }
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeAreasSection(const SectionContext&) {
    return std::make_unique<AreasSection>();
}

}  // namespace app
