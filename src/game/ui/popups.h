#pragma once
// The popups of the areas that are not built yet: the level-up and the earnings of the time away. A
// game without them announces nothing, so no scene has one and every caller checks `Instance`. The
// shop and the popups about cars have headers of their own (shop_popup_controller.h,
// unlock_popup_controller.h, upgrade_car_popup.h, video_free_popup_controller.h).
#include <string>
#include <vector>

#include "engine/scene/scene_singleton.h"
#include "game/ui/open_popups.h"

namespace game {

// The level-up popup of the areas.
class LevelPopupController : public engine::SceneSingleton<LevelPopupController> {
  public:
    void ShowLevelUp(int /*level*/) {}
};

// The popup with the earnings of the time away and their doubler video.
class IdleEarningsPopupController : public engine::SceneSingleton<IdleEarningsPopupController> {
  public:
    bool watchedIdleAd = false;  // its doubler video was watched while it is open
};

// The names of the popups and panels open now, for tools, topmost last.
inline std::vector<std::string> OpenPopupNames() {
    return OpenPopups::Names();
}

}  // namespace game
