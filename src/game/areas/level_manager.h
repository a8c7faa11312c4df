#pragma once
// The manager of the game's areas. A single area is all there is until more areas are built: no
// scene has a manager, switching areas and the area log are off, and every area opens for no
// particular reason.
#include <string>

#include "engine/scene/scene_singleton.h"
#include "game/areas/notification_reason.h"

namespace game {

class LevelManager : public engine::SceneSingleton<LevelManager> {
  public:
    bool ExtraLevelsEnabled = false;

    static bool ExtraLevelsActive() { return Instance && Instance->ExtraLevelsEnabled; }
    // The reason the area of this scene was opened.
    static NotificationReason NotificationReasonFor(const std::string& /*sceneName*/) {
        return NotificationReason::None;
    }
    // The analytics name of the area of this scene; empty for an area without one.
    static std::string AnalyticsNameFor(const std::string& /*sceneName*/) { return {}; }
    void OnFocusChanged(bool /*focus*/) {}
    // Unlocks the next area once its car level is reached and refreshes the area buttons; with a
    // single area there is nothing to unlock.
    void UpdateUnlockRequirements() {}
};

}  // namespace game
