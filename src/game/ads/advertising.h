#pragma once
// The game's side of the publisher SDK. No SDK is linked on the desktop yet and no scene has an
// `Ad` component: no rewarded video is ever available and event reports go nowhere.
#include <string>

#include "engine/scene/scene_singleton.h"

namespace game {

class Ad : public engine::SceneSingleton<Ad, engine::InstancePolicy::Overwrite> {
  public:
    bool RewardAdIsAvailable() const { return false; }
};

// What callers ask before offering a video: is there an `Ad` and does it have a video ready?
inline bool RewardedVideoAvailable() {
    return Ad::Instance && Ad::Instance->RewardAdIsAvailable();
}

class SDKManager {
  public:
    // An event report with its parameter text ("level=5").
    static void CommonLog(const std::string& /*eventID*/, const std::string& /*param*/) {}
};

class Plinthkit {
  public:
    static void TrackAttributionEvent(const std::string& /*eventName*/) {}
};

}  // namespace game
