/*
 * Runs a speed-up from request to end. A watched video, an extension or a grant sets the remaining
 * seconds and then goes through TurnHypermodeOn, which switches the race look, the grid, the
 * button and the time display together. UpdateHypermodeCountdown takes time off until none is
 * left, and TurnHypermodeOff puts the same things back. canUseHypermode is the gate between the
 * two states: it is false while a speed-up runs, and ShowHypermodeVideo refuses to start another
 * until it is true again.
 */
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/placements.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/debug/brisko_test.h"
#include "game/infra/analytics.h"
#include "game/playfield/parking_controller.h"
#include "game/ui/vibration_controller.h"

namespace game {
namespace {

constexpr float kSpeedUpTimescale = 2;
constexpr float kSpeedUpTrailTime = 0.75f;
constexpr float kNormalTimescale = 1;
constexpr float kNormalTrailTime = 0.05f;

void SetRaceLook(float timescale, float trailTime) {
    if (GameController* gc = GameController::Instance) {
        gc->SetHypermodeTimescale(timescale);
        gc->SetHypermodeTrailTime(trailTime);
    }
}

void SetGridLook(bool on) {
    if (ParkingController::Instance) ParkingController::Instance->SetHypermode(on);
}

void ShowTimeRemaining(bool shown) {
    GameController* gc = GameController::Instance;
    if (gc && gc->hypermodeTimeRemainingParent) gc->hypermodeTimeRemainingParent->SetActive(shown);
}

// %g drops trailing zeros, so 150 logs as "150" and 12.5 as "12.5".
std::string Seconds(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

std::string TQ_AdController::TimeLeftText(float secondsLeft) {
    // The last moment of a speed-up that has just run out shows 0:00, not a minute below zero.
    float left = std::max(0.0f, secondsLeft);
    // 125.7 s gives 2 minutes, then 125.7 - 120 = 5.7, cut to 5, for "2:05". Both parts round
    // down, so the display reads 0:00 during the last second.
    int minutes = static_cast<int>(std::floor(left / 60));
    int seconds = static_cast<int>(std::floor(left - static_cast<float>(minutes) * 60));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds);
    return text;
}

void TQ_AdController::SetSpeedUpButtonClickable(bool clickable) {
    GameController* gc = GameController::Instance;
    if (!gc || !gc->hypermodeButtonImg) return;
    if (auto* button = gc->hypermodeButtonImg->gameObject().GetComponent<engine::Button>())
        button->SetInteractable(clickable);
}

bool TQ_AdController::ShowHypermodeVideo(std::function<void()> function) {
    // Refused before anything is changed: the callback of the speed-up now running stays in place.
    if (!canUseHypermode) return false;
    withHypermodeAnimation = true;
    engine::Ref<TQ_AdController> self(this);
    RequestRewarded(placement::kHypermode, [self](bool success) {
        if (self) self->CompletedHypermodeVideo(success);
    });
    callbackFunction = std::move(function);
    justShownAd = true;
    return hypermodeSuccess;
}

void TQ_AdController::ShowHypermodeExtensionVideo(std::function<void(bool)> onComplete) {
    // A speed-up video like the first: should the speed-up run out before this one is watched, it
    // starts afresh with the video's full time (also after one resumed from the save).
    withHypermodeAnimation = true;
    // No time is added here. The outcome goes straight to the caller's function, and
    // ExtendHypermode is what lengthens the speed-up.
    RequestRewarded(placement::kHypermodeExtension, std::move(onComplete));
}

// With withHypermodeAnimation clear, as for a speed-up resumed from the save, no event is sent,
// but a callback that is set still runs.
void TQ_AdController::HypermodeStartEffects() {
    if (withHypermodeAnimation && !BriskoTest::Present())
        GameAnalytics::NewDesignEvent("VideoReward:Hypermode:Complete");
    if (callbackFunction) callbackFunction();
}

void TQ_AdController::CompletedHypermodeVideo(bool success) {
    hypermodeSuccess = success;
    // An unwatched video puts the normal look back and leaves the gate open, so the player can ask
    // again. The callback is not run.
    if (!success) {
        SetRaceLook(kNormalTimescale, kNormalTrailTime);
        canUseHypermode = true;
        SetGridLook(false);
        ClearPauseFlags();
        return;
    }
    HypermodeStartEffects();
    // Only a video request sets the full time (60 s unless hypermodeDuration is changed). A
    // resumed speed-up skips this block and goes on with the seconds it already has, say 42.
    if (withHypermodeAnimation) {
        justWatchedVideo = true;
        SetCurrHypermodeDuration(static_cast<float>(hypermodeDuration));
        currWatchedVideoCooldown = 0;
        VibrationController::Vibrate(VibrationType::Heavy);
    }
    TurnHypermodeOn();
}

void TQ_AdController::ExtendHypermode(float duration) {
    currWatchedVideoCooldown = 0;
    hypermodeSuccess = true;
    float left = currHypermodeDuration();
    engine::Log::Info("Extending hypermode! currHypermodeDuration:" + Seconds(left) +
                      " adding:" + Seconds(duration));
    // With 40 s left, 150 more make 190. A remainder at or just below zero is ignored, so it
    // cannot shorten the new time.
    SetCurrHypermodeDuration(left > 0 ? left + duration : duration);
    TurnHypermodeOn();
}

// Replaces the remaining time where ExtendHypermode adds to it: a grant of 60 s with 100 s left
// leaves 60.
void TQ_AdController::GrantHypermode(float duration) {
    hypermodeSuccess = true;
    HypermodeStartEffects();
    currWatchedVideoCooldown = 0;
    SetCurrHypermodeDuration(duration);
    justWatchedVideo = true;
    TurnHypermodeOn();
}

// The step shared by every way of starting. It does not touch the remaining time, so callers set
// that first; with none left, the next countdown call would end the speed-up again.
void TQ_AdController::TurnHypermodeOn() {
    hypermodeFinished = false;
    canUseHypermode = false;
    SetRaceLook(kSpeedUpTimescale, kSpeedUpTrailTime);
    SetGridLook(true);
    SetSpeedUpButtonClickable(false);
    ShowTimeRemaining(true);
}

void TQ_AdController::TurnHypermodeOff() {
    SetRaceLook(kNormalTimescale, kNormalTrailTime);
    ShowTimeRemaining(false);
    SetSpeedUpButtonClickable(true);
    hypermodeFinished = true;
    // The last subtraction can leave a small negative remainder; it is cleared so that readers of
    // the duration get exactly 0.
    SetCurrHypermodeDuration(0);
    SetGridLook(false);
    canUseHypermode = true;
}

void TQ_AdController::UpdateHypermodeCountdown(float dt) {
    GameController* gc = GameController::Instance;
    if (gc && gc->hypermodeTimeRemaining)
        gc->hypermodeTimeRemaining->SetText(TimeLeftText(currHypermodeDuration()));
    // The text above shows the time before this frame's share is taken off. The call that uses up
    // the last of it does not end the speed-up; the next call finds nothing left and does.
    if (currHypermodeDuration() > 0)
        SetCurrHypermodeDuration(currHypermodeDuration() - dt);
    else
        TurnHypermodeOff();
}

}  // namespace game
