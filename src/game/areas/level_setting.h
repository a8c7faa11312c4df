#pragma once
// One area of the game as the area manager knows it: its scene, its button in the area row and
// the badge on it, and the look of the loading screen that leads into it. All but `unlocked`,
// `hasBeenClicked` and `notificationReason` are scene data and never change.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "game/areas/notification_reason.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

struct LevelSetting {
    std::string sceneName;  // the key of the area everywhere
    bool unlocked = false;
    engine::Ref<engine::Button> button;
    engine::Color loadingScreenColor{0.2f, 0.5f, 0.3f, 1};
    std::string loadingScreenIcon;
    engine::Ref<engine::GameObject> NotificationIcon;  // the badge on the button
    std::string analyticsName;                         // prefix of the area's car-level events; may be empty
    bool hasBeenClicked = false;                       // pressed since its badge last appeared
    NotificationReason notificationReason = NotificationReason::None;
};

}  // namespace game
