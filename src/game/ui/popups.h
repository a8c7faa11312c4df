#pragma once
// The names of the popups and panels open now, for tools. Each popup has a header of its own
// (shop_popup_controller.h, unlock_popup_controller.h, upgrade_car_popup.h,
// video_free_popup_controller.h; the areas' level_popup_controller.h and
// idle_earnings_popup_controller.h).
#include <string>
#include <vector>

#include "game/ui/open_popups.h"

namespace game {

// Topmost last.
inline std::vector<std::string> OpenPopupNames() {
    return OpenPopups::Names();
}

}  // namespace game
