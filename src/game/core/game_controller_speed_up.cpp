/*
 * Runs the speed-up button, its indicator and the rewards for watching a video. Each frame
 * UpdateHypermodeButtonState picks the handler and sprite that suit TQ_AdController's state. A
 * press asks for a video or, if none is available, shows a message, and the video's callback
 * starts the banner or extends the time. notificationReason and hypermodeIndicatorTimer together
 * decide whether the indicator shows.
 */
#include <algorithm>

#include "engine/audio/sound.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ads/advertising.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/debug/brisko_test.h"
#include "game/infra/analytics.h"
#include "game/ui/information_popup_controller.h"

namespace game {

void GameController::BindHypermodeButton(void (GameController::*handler)(), bool interactable,
                                         const std::string& sprite) {
    if (!hypermodeButtonImg) return;
    if (auto* button = hypermodeButtonImg->gameObject().GetComponent<engine::Button>()) {
        button->SetInteractable(interactable);
        // Binding can repeat every frame, so the old listeners go first; otherwise one press would
        // run the handler many times.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, handler] { (this->*handler)(); });
    }
    hypermodeButtonImg->SetSprite(sprite);
}

void GameController::UpdateHypermodeButtonState() {
    if (!hypermodeButtonImg) return;
    if (TQ_AdController::SpeedUpCanStart()) {
        if (hypermodeButtonImg->sprite() == hypermodeExtensionImg)
            BindHypermodeButton(&GameController::HypermodePressed, true, defaultHypermodeImg);
    } else if (RewardedVideoAvailable() &&
               TQ_AdController::SpeedUpSecondsLeft() < TQ_AdController::kExtensionSeconds) {
        // An extension is offered only near the end, when less time is left than one extension
        // adds, and only while a video is available.
        BindHypermodeButton(&GameController::HypermodeExtensionPressed, true, hypermodeExtensionImg);
    } else {
        // Here a speed-up cannot start and no extension is on offer, so the button has its default
        // look but takes no presses.
        BindHypermodeButton(&GameController::HypermodePressed, false, defaultHypermodeImg);
    }
}

void GameController::UpdateHypermodeIndicator() {
    if (notificationReason == NotificationReason::HypermodeFinished) {
        if (hypermodeIndicatorTimer > 0) {
            // The timer runs down even if there is no indicator object, so the reason is still
            // cleared at the end.
            hypermodeIndicatorTimer -= world().time().deltaTime;
            if (hypermodeIndicator && !hypermodeIndicator->activeSelf()) hypermodeIndicator->SetActive(true);
        } else {
            notificationReason = NotificationReason::None;
            if (hypermodeIndicator) hypermodeIndicator->SetActive(false);
        }
    } else if (hypermodeIndicator && hypermodeIndicator->activeSelf()) {
        hypermodeIndicator->SetActive(false);
    }
}

void GameController::HypermodePressed() {
    SDKManager::CommonLog("click_hypermode", "");
    if (RewardedVideoAvailable() && TQ_AdController::Instance) {
        TQ_AdController::Instance->ShowHypermodeVideo([this] { CompletedHypermodeAdWatch(); });
        return;
    }
    NoVideoForSpeedUp();
}

void GameController::HypermodeExtensionPressed() {
    SDKManager::CommonLog("click_hypermode_overtime", "");
    if (RewardedVideoAvailable() && TQ_AdController::Instance) {
        if (!BriskoTest::Present()) GameAnalytics::NewDesignEvent("VideoReward:HypermodeExtension:Complete");
        TQ_AdController::Instance->ShowHypermodeExtensionVideo(
            [this](bool success) { CompletedHypermodeExtension(success); });
        return;
    }
    NoVideoForSpeedUp();
}

// The button stays on screen: once hidden nothing in the scene would bring it back (on a device
// without the SDK nothing ever could), and the next press may find a video.
void GameController::NoVideoForSpeedUp() {
    InformationPopupController::Show("Sorry, Ad is not available");
}

void GameController::CompletedHypermodeExtension(bool success) {
    // An unsuccessful video changes nothing.
    if (!success || !TQ_AdController::Instance) return;
    TQ_AdController& boosts = *TQ_AdController::Instance;
    // The state is read when the video reports back, not at the press, since it may have changed
    // in between.
    if (boosts.CanUseHyperMode()) {
        boosts.CompletedHypermodeVideo(true);
    } else {
        // The clamp caps stacked time: ten seconds below the maximum, an extension longer than
        // that adds just those ten.
        boosts.SetCurrHypermodeDuration(
            std::clamp(boosts.currHypermodeDuration() + TQ_AdController::kExtensionSeconds, 0.0f,
                       TQ_AdController::kMaxSpeedUpSeconds));
    }
}

void GameController::CompletedHypermodeAdWatch() {
    if (hypermodeCanvasObject) hypermodeCanvasObject->SetActive(true);
    // Clearing both makes the next UpdateHypermodeIndicator call hide the indicator if it is still
    // showing.
    hypermodeIndicatorTimer = 0;
    notificationReason = NotificationReason::None;
    // The banner fades by its own animation: a speed-up the save brought back shows it too, so it
    // plays every time, or the banner would stay over the track; only a video's start sounds.
    if (TQ_AdController::Instance && TQ_AdController::Instance->withHypermodeAnimation)
        StartCoroutine(HyperSounds());
    engine::DORestartAllById(world(), "HyperModeCanvas");
}

engine::Routine GameController::HyperSounds() {
    world().Service<engine::Sound>().Play("sfx_hyper");
    // The wait suspends this routine alone, so the game goes on between the two sounds.
    co_await engine::Seconds(2.5);
    world().Service<engine::Sound>().Play("sfx_hyper");
}

}  // namespace game
