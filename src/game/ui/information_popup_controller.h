#pragma once
// The short notice that pops up over the play field for under a second whenever the game refuses
// an action ("No more space"). A new notice replaces the text and restarts the clock; no queue.
#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/scene_singleton.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class InformationPopupController : public engine::SceneSingleton<InformationPopupController> {
  public:
    static constexpr float kShowSeconds = 0.75f;
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr engine::Vec3 kShownScale{0.005f, 0.005f, 0.01f};

    engine::Ref<engine::Text> notificationText;
    bool isActive = false;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }

    void ShowNotification(const std::string& text);
    void HideNotification();

    // Every notice as it is shown, in the player's language (tools and tests listen here).
    static engine::Signal<const std::string&>& Shown() {
        static engine::Signal<const std::string&> shown;
        return shown;
    }

    // Shows a notice through the scene's controller, when it has one.
    static void Show(const std::string& text) {
        if (Instance) Instance->ShowNotification(text);
    }

    void OnAwake() override;

  private:
    engine::CanvasGroup* Group();
    engine::TweenHandle scaleTween_;
    engine::TweenHandle fadeTween_;
};

}  // namespace game
