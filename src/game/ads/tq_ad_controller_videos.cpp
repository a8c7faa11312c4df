/*
 * Requests the rewarded videos other than the speed-up's and pays out their rewards. The doubler,
 * free-car and upgrade requests store the caller's function in callbackFunction, and their
 * Completed method records the outcome, gives the reward and then runs that function. The member
 * is a single slot shared with the speed-up, so a new request replaces the function of the one
 * before. The card flip and the free buy bypass it and hand the outcome directly to their caller.
 */
#include <utility>

#include "game/ads/ad.h"
#include "game/ads/placements.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/debug/brisko_test.h"
#include "game/infra/analytics.h"
#include "game/ui/information_popup_controller.h"
#include "game/ui/upgrade_car_popup.h"

namespace game {
namespace {

void DesignEvent(const char* name) {
    if (!BriskoTest::Present()) GameAnalytics::NewDesignEvent(name);
}

}  // namespace

// ---- the earnings doubler ----

bool TQ_AdController::ShowDoublerVideo(int position, Value amount, std::function<void()> function) {
    GameController* gc = GameController::Instance;
    // The popup has paid the amount once already: this pays it once more (three times more with
    // the VIP status), for a total of 2x or 4x.
    earnings = gc && gc->IsVip() ? amount * Value(3) : amount;
    // Stored, like the amount, before the request is made, because the completion reads both and
    // may come at once.
    callbackFunction = std::move(function);
    // The completion may arrive long after this call, so it holds a Ref that is tested before use,
    // not a bare this.
    engine::Ref<TQ_AdController> self(this);
    RequestRewarded(position, [self](bool success) {
        if (self) self->CompletedDoublerVideo(success);
    });
    justShownAd = true;
    return doublerSuccess;
}

void TQ_AdController::CompletedDoublerVideo(bool success) {
    doubledEarnings = success;
    doublerSuccess = success;
    if (!success) {
        ClearPauseFlags();
        return;
    }
    DesignEvent("VideoReward:Doubler:Complete");
    // Puts the wait after a watched video back to its beginning, so a second video soon after the
    // first starts the full 30 s again.
    currWatchedVideoCooldown = 0;
    justWatchedVideo = true;
    if (GameController* gc = GameController::Instance) {
        // The same sum goes to the money to be added and to the lifetime total, which keeps the
        // two in step. For 100 earned, a VIP gets 300 more here.
        gc->SetCurrencyToAdd(gc->CurrencyToAdd() + earnings);
        gc->SetLifetimeEarnings(gc->LifetimeEarnings() + earnings);
    }
    if (callbackFunction) callbackFunction();
}

// ---- the free car ----

void TQ_AdController::ShowFreeCarVideo(int level, std::function<void()> function) {
    if (!canGetFreeCar) return;
    callbackFunction = std::move(function);
    justShownAd = true;
    // The completion is told only whether the video was watched, so the level to spawn waits in
    // this member.
    carLevel = level;
    engine::Ref<TQ_AdController> self(this);
    RequestRewarded(placement::kFreeCar, [self](bool success) {
        if (self) self->CompletedFreeCarVideo(success);
    });
}

void TQ_AdController::CompletedFreeCarVideo(bool success) {
    freeCarSuccess = success;
    // A failed video leaves canGetFreeCar and the cooldown as they were, so the offer stands and
    // can be tried again.
    if (!success) {
        ClearPauseFlags();
        return;
    }
    DesignEvent("VideoReward:FreeCar:Complete");
    currFreeCarCooldown = 0;
    currWatchedVideoCooldown = 0;
    canShowShopInterstitial = false;
    // Closes the offer before the callback runs, so a callback that asks CanGetFreeCar already
    // gets false.
    canGetFreeCar = false;
    justWatchedVideo = true;
    if (GameController::Instance) GameController::Instance->SpawnNewCar(carLevel, true, true, true);
    if (callbackFunction) callbackFunction();
}

// ---- the upgrade offer, the card flip, the free buy ----

void TQ_AdController::ShowUpgradeCarVideo(std::function<void()> function) {
    callbackFunction = std::move(function);
    justShownAd = true;
    engine::Ref<TQ_AdController> self(this);
    RequestRewarded(placement::kUpgradeCar, [self](bool success) {
        if (self) self->CompletedUpgradeCarVideo(success);
    });
}

void TQ_AdController::CompletedUpgradeCarVideo(bool success) {
    upgradeCarSuccess = success;
    if (!success) {
        // Without the video there is no upgrade, so the offer closes here. After a watched one,
        // this method leaves the popup to the callback.
        if (UpgradeCarPopup::Instance) UpgradeCarPopup::Instance->HideUpgradeCar();
        ClearPauseFlags();
        return;
    }
    DesignEvent("VideoReward:UpgradeCar:Complete");
    currWatchedVideoCooldown = 0;
    justWatchedVideo = true;
    if (callbackFunction) callbackFunction();
}

void TQ_AdController::ShowFanpaiVideo(std::function<void(bool)> callback) {
    RequestRewarded(placement::kCardFlip, std::move(callback));
}

void TQ_AdController::ShowFreeBuyVideo(std::function<void(bool)> callback) {
    // With no video ready the callback is not called at all; the player gets the message instead.
    if (RewardedVideoAvailable())
        RequestRewarded(placement::kFreeBuy, std::move(callback));
    else
        InformationPopupController::Show("Sorry, Ad is not available");
}

}  // namespace game
