#pragma once
// The game's side of the publisher SDK, until the advertising bridge is built: `Ad` asks the
// installed ad network whether a video is ready (on a device without the SDK, never), event
// reports and attribution milestones go to the installed analytics, and reachability is the
// device's.
#include <string>

#include "engine/scene/scene_singleton.h"

namespace game {

class Ad : public engine::SceneSingleton<Ad, engine::InstancePolicy::Overwrite> {
  public:
    bool RewardAdIsAvailable() const;
};

// What callers ask before offering a video: is there an `Ad` and does it have a video ready?
inline bool RewardedVideoAvailable() {
    return Ad::Instance && Ad::Instance->RewardAdIsAvailable();
}

class SDKManager {
  public:
    // An event report with its parameter text ("level=5").
    static void CommonLog(const std::string& eventID, const std::string& param);
    // The device reaches the internet, by carrier data or a local network.
    static bool NetAvailable();
};

class Plinthkit {
  public:
    static void TrackAttributionEvent(const std::string& eventName);
};

}  // namespace game
