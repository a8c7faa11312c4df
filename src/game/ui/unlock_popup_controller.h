#pragma once
// Announces a car level reached for the first time, and the next area once the car level that
// opens it is reached, as a postcard. The car that reaches that level is announced first and the
// postcard follows when the car's popup has closed (`newArea`); a scene that starts with the level
// already reached and the area not yet marked shows the postcard at once.
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/scene_singleton.h"
#include "game/ui/popup_presence.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class UnlockPopupController : public engine::SceneSingleton<UnlockPopupController> {
  public:
    static constexpr const char* kAnimationId = "Unlock";

    engine::Ref<engine::GameObject> bgAnim;  // the panel, with the "Unlock" animation
    engine::Ref<engine::Image> unlockedObject;
    engine::Ref<engine::GameObject> postCardObject;  // with the area's picture on it
    bool newArea = false;
    engine::Ref<engine::GameObject> closeButton;  // bound to HideUnlockPopup

    void ShowUnlockObject(const std::string& sprite, bool showAfterUnlockCar, bool area);
    void HideUnlockPopup();
    void ShowAreaUnlock();

    bool IsOpen() const { return presence_.IsOpen(); }
    // The popup shows the area's postcard (not a car).
    bool ShowsPostcard() const;

    void OnAwake() override;
    void Start() override;

  private:
    PopupPresence presence_;
};

}  // namespace game
