#pragma once
// The popups that announce and offer things: a new car level, the upgrade offer, the free car for a
// video, the level-up, the earnings of the time away. They are not built yet; a game without them
// simply announces nothing, so no scene has one and every caller checks `Instance`.
#include <string>
#include <vector>

#include "engine/scene/scene_singleton.h"
#include "game/ui/open_popups.h"

namespace game {

class UnlockPopupController : public engine::SceneSingleton<UnlockPopupController> {
  public:
    void ShowUnlockObject(const std::string& /*sprite*/, bool /*showAfterUnlockCar*/, bool /*area*/) {}
};

class UpgradeCarPopup : public engine::SceneSingleton<UpgradeCarPopup> {
  public:
    int prevPurchased = 0;
    int UpgradesShown = 0;  // offers shown so far; saved with the area
    void ShowUpgradeCar(const std::string& /*sprite*/) {}
    void HideUpgradeCar() {}
};

class VideoFreePopupController : public engine::SceneSingleton<VideoFreePopupController> {
  public:
    void ShowVideoFree(int /*carLevel*/) {}
};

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
