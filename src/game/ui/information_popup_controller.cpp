/*
 * Runs one notice at a time through timers and tweens on its own object. ShowNotification stops
 * what a previous notice left running, then grows and fades the object in; a timer calls
 * HideNotification, which fades it out, and a second timer clears isActive.
 */
#include "game/ui/information_popup_controller.h"

#include "engine/audio/sound.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/ui/translation.h"
#include "game/ui/vibration_controller.h"

namespace game {

void InformationPopupController::OnAwake() {
    // Never deactivated: it waits out of view, transparent, until the first notice.
    transform().SetPosition({10, 0, 0});
}

engine::CanvasGroup* InformationPopupController::Group() {
    // The fades work on a canvas group, so one is added the first time if the object has none.
    engine::CanvasGroup* group = gameObject().GetComponent<engine::CanvasGroup>();
    return group ? group : gameObject().AddComponent<engine::CanvasGroup>();
}

void InformationPopupController::ShowNotification(const std::string& text) {
    CancelInvoke("HideNotification");
    CancelInvoke("NotificationHidden");  // a fade under way must not end the new notice
    // The notice is full at 0.25 s, starts to fade at 0.75 s and counts as inactive from 1.0 s.
    Invoke("HideNotification", kShowSeconds, [this] { HideNotification(); });

    transform().SetPosition({0, 0, 0});
    transform().SetLocalScale(kShownScale);
    engine::CanvasGroup* group = Group();
    group->SetAlpha(0);
    // Tweens of the previous notice would go on writing scale and alpha against the new ones.
    scaleTween_.Kill();
    fadeTween_.Kill();
    transform().SetLocalScale({0, 0, 0});
    scaleTween_ = engine::DOScale(transform(), kShownScale, kFadeSeconds);
    fadeTween_ = engine::DOFade(*group, 1, kFadeSeconds);

    world().Service<engine::Sound>().Play("sfx_cancel");
    VibrationController::Vibrate(VibrationType::Warning);
    isActive = true;
    std::string shown = Translation::Translate(text);
    if (notificationText) notificationText->SetText(shown);
    Shown().Emit(shown);
}

void InformationPopupController::HideNotification() {
    fadeTween_.Kill();
    fadeTween_ = engine::DOFade(*Group(), 0, kFadeSeconds);
    CancelInvoke("NotificationHidden");
    Invoke("NotificationHidden", kFadeSeconds, [this] { isActive = false; });
}

}  // namespace game
