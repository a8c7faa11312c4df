/*
 * Decides, on a repeating check, whether a rewarded-video button is visible. Start sets the timers
 * going and picks the first state, then CheckAvailability applies the rules in order, a later one
 * overriding an earlier one. The pulse of the shop badge loops without end, so it is killed before
 * a new one starts and when the component is destroyed.
 */
#include "game/ads/video_ad_button_disabler.h"

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_animation.h"
#include "game/ads/ad.h"
#include "game/ads/tq_ad_controller.h"
#include "game/areas/idle_earnings_popup_controller.h"
#include "game/core/game_controller.h"

namespace game {
namespace {

bool TutorialWatched() {
    return GameController::Instance && GameController::Instance->WatchedTutorial();
}

bool FreeCarOffered() {
    return TQ_AdController::Instance && TQ_AdController::Instance->CanGetFreeCar();
}

}  // namespace

// The checks are delayed calls rather than routines: they go on while the button's object is
// hidden, which is how a hidden button comes back.
void VideoAdButtonDisabler::Start() {
    if (hyperMode)
        InvokeRepeating("HyperAnimation", kHyperAnimationSeconds, kHyperAnimationSeconds,
                        [this] { RestartHyperAnimations(); });
    if (shopNotification) StartPulse();
    InvokeRepeating("CheckAvailability", checkTime, checkTime, [this] { CheckAvailability(); });
    // The shop badge starts hidden in every case, and the first check, `checkTime` seconds later,
    // may bring it out.
    if (!RewardedVideoAvailable() || !TutorialWatched() || shopNotification) gameObject().SetActive(false);
}

void VideoAdButtonDisabler::OnDestroy() {
    shopNotAnim.Kill();
}

void VideoAdButtonDisabler::StartPulse() {
    shopNotAnim.Kill();
    // Each half of the yoyo takes 0.25 s, so one swell to 1.1 and back lasts half a second.
    shopNotAnim = engine::DOScale(transform(), 1.1f, 0.25f)
                      .SetEase(engine::Ease::InOutQuad)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .SetAutoKill(true);
}

void VideoAdButtonDisabler::CheckAvailability() {
    engine::GameObject& button = gameObject();
    bool available = RewardedVideoAvailable();
    if (!shopNotification) {
        if (!available || !TutorialWatched())
            button.SetActive(false);
        else
            button.SetActive(true);
        // While the speed-up runs its button stays, for the extension.
        if (hyperMode && !TQ_AdController::SpeedUpCanStart()) button.SetActive(true);
    }
    if (shopNotification && FreeCarOffered() && available) {
        // The pulse starts only when the badge goes from hidden to shown; otherwise each check
        // would restart it in mid-swing.
        if (!button.activeSelf()) {
            StartPulse();
            button.SetActive(true);
        }
    } else if (shopNotification) {
        button.SetActive(false);
    }
    // Comes last so that it wins over the availability rule, which would show the button again
    // while the popup is still open.
    if (idleEarnings && IdleEarningsPopupController::Instance &&
        IdleEarningsPopupController::Instance->watchedIdleAd)
        button.SetActive(false);
}

void VideoAdButtonDisabler::RestartHyperAnimations() {
    for (engine::TweenAnimation* animation : gameObject().GetComponents<engine::TweenAnimation>()) {
        // Nothing is restarted while a speed-up runs. The timer keeps going, so the pulses resume
        // by themselves afterwards.
        if (!TQ_AdController::SpeedUpCanStart()) break;
        // The object may carry other tween animations; only those with this id are replayed.
        if (animation->id() == "HyperAnimate") animation->DORestart();
    }
}

}  // namespace game
