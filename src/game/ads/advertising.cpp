/*
 * Connects the advertising classes directly to the device's services: video readiness to the ad
 * network, event and attribution reports to analytics, and the online check to reachability.
 */
#include "game/ads/advertising.h"

#include <variant>

#include "game/infra/device.h"
#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/reachability.h"

namespace game {

bool Ad::RewardAdIsAvailable() const {
    platform::AdNetwork::Result ready = Device::AdNetwork().Call("checkVideoIsReadyToPlay", {});
    // A result that holds no bool gives a null pointer here and counts as not ready.
    const bool* answer = std::get_if<bool>(&ready);
    return answer && *answer;
}

void SDKManager::CommonLog(const std::string& eventID, const std::string& param) {
    Device::Analytics().EventReport(eventID, param);
}

bool SDKManager::NetAvailable() {
    return Device::Reachability().Current() != platform::NetworkReachability::NotReachable;
}

void Plinthkit::TrackAttributionEvent(const std::string& eventName) {
    Device::Analytics().AttributionEvent(eventName);
}

}  // namespace game
