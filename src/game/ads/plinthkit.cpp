/*
 * Passes the game's video requests to SDKManager and wraps their callbacks on the way. An
 * interstitial is a rewarded request with a narrower callback, so both share the manager's single
 * result slot.
 */
#include "game/ads/plinthkit.h"

#include <utility>

#include "engine/core/log.h"
#include "game/ads/cohorts.h"
#include "game/ads/sdk_manager.h"
#include "game/infra/device.h"
#include "platform/analytics.h"

namespace game {

void Plinthkit::ShowRewardedVideo(int position, std::function<void(bool)> onComplete) {
    engine::Log::Info("Plinthkit.ShowRewardedVideo position = " + std::to_string(position));
    // This wrapper is never empty, so even a request without a completion takes that slot.
    SDKManager::ShowAds(position, [onComplete = std::move(onComplete)](bool result) {
        engine::Log::Info(std::string("Plinthkit.ShowRewardedVideo result = ") + (result ? "True" : "False"));
        if (onComplete) onComplete(result);
    });
}

void Plinthkit::ShowInterstitial(int position, std::function<void()> onComplete) {
    ShowRewardedVideo(position, [onComplete = std::move(onComplete)](bool result) {
        if (result && onComplete) onComplete();
    });
}

bool Plinthkit::IsRewardedVideoAvailable() {
    // Reads the manager's last polled value and does not ask the SDK now.
    return SDKManager::Instance && SDKManager::Instance->CheckVideoIsReady();
}

bool Plinthkit::IsPlayerPartOfCohort(const std::string& cohortToCheck) {
    return Cohorts::IsOn(cohortToCheck);
}

void Plinthkit::TrackAttributionEvent(const std::string& eventName) {
    Device::Analytics().AttributionEvent(eventName);
}

}  // namespace game
