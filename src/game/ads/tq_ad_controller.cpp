#include "game/ads/tq_ad_controller.h"

#include <algorithm>
#include <utility>

#include "engine/scene/world.h"
#include "game/ads/ad.h"
#include "game/ads/placements.h"
#include "game/core/game_controller.h"
#include "game/debug/brisko_test.h"
#include "game/infra/analytics.h"

namespace game {
namespace {

// A pause that counts running frames: while `on`, time is added until it reaches `length`; then
// the length is taken off the count (a rest carries over) and the pause ends.
void CountDownPause(bool& on, float& counted, float length, float dt) {
    if (!on) return;
    if (counted < length) {
        counted += dt;
    } else {
        counted -= length;
        on = false;
    }
}

}  // namespace

void TQ_AdController::SetCanGetFreeCar(bool value) {
    canGetFreeCar = value;
    if (!value) currFreeCarCooldown = 0;
}

float TQ_AdController::FreeCarSecondsLeft() const {
    return canGetFreeCar ? 0 : std::max(0.0f, freeCarCooldown - currFreeCarCooldown);
}

void TQ_AdController::Start() {
    watchedVideoCooldown = kWatchedVideoSeconds;
    // A speed-up the save brought back runs on from where it was.
    if (currHypermodeDuration() > 0) {
        CompletedHypermodeVideo(true);
        if (GameController::Instance) GameController::Instance->CompletedHypermodeAdWatch();
    }
}

void TQ_AdController::Update() {
    float dt = world().time().deltaTime;
    CountDownPause(justShownAd, currAdCooldown, adCooldown, dt);
    CountDownPause(justWatchedVideo, currWatchedVideoCooldown, watchedVideoCooldown, dt);
    if (debugHypermode) {
        withHypermodeAnimation = true;  // as after a watched video: the full time
        CompletedHypermodeVideo(true);
        debugHypermode = false;
    }
    // The shop's interstitial comes back like a pause ends (next frame, with no cooldown).
    bool shopWaits = !canShowShopInterstitial;
    CountDownPause(shopWaits, currShopInterstitialCooldown, shopInterstitialCooldown, dt);
    canShowShopInterstitial = !shopWaits;
    if (!canUseHypermode) UpdateHypermodeCountdown(dt);
    if (!canGetFreeCar) {
        if (currFreeCarCooldown < freeCarCooldown)
            currFreeCarCooldown += dt;
        else
            canGetFreeCar = true;
    }
}

void TQ_AdController::RequestRewarded(int position, std::function<void(bool)> completion) {
    if (Ad::Instance) {
        Ad::Instance->ShowRewardAd(position, std::move(completion));
    } else if (completion) {
        completion(false);
    }
}

void TQ_AdController::ClearPauseFlags() {
    justShownAd = false;
    justWatchedVideo = false;
}

void TQ_AdController::ShowInterstitial(int position) {
    GameController* gc = GameController::Instance;
    if (!gc || !gc->WatchedTutorial() || justShownAd || justWatchedVideo) return;
    if (Ad::Instance) Ad::Instance->ShowInterstitialAd(position, nullptr);
    justShownAd = true;
}

void TQ_AdController::ShowShopInterstitial() {
    if (!canShowShopInterstitial || justWatchedVideo) return;
    if (!BriskoTest::Present()) GameAnalytics::NewDesignEvent("AdShown:Interstitial:ShopOpen");
    if (Ad::Instance) Ad::Instance->ShowInterstitialAd(placement::kShopOpen, nullptr);
    justShownAd = true;
    canShowShopInterstitial = false;
}

}  // namespace game
