#pragma once
// The scene's connection to the publisher's SDK. It starts the SDK when it wakes (only when the
// device reaches the internet then: a game started offline plays without videos until restarted),
// asks every 3 s whether a video is ready, holds the one pending result callback of a video
// request (a second request takes the slot from the first, which never hears back), takes the
// SDK's answers between frames and forwards event reports. Its object carries the name the SDK
// answers to ("AdVedioCallBack").
#include <functional>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/scene_singleton.h"
#include "game/infra/scheduler.h"

namespace game {

using BoolCallback = std::function<void(bool result)>;

class SDKManager : public engine::SceneSingleton<SDKManager, engine::InstancePolicy::Overwrite> {
  public:
    static constexpr const char* kReadyPollTimer = "SDKMananger.LoopCheckVideoIsReady";
    static constexpr const char* kNotReadyTimer = "SDKManager.ShowAds2";

    bool initSDKed = false;
    BoolCallback adsCallback;
    bool VideoIsAdReady = false;

    // The device reaches the internet, by carrier data or a local network.
    static bool NetAvailable();
    bool CheckVideoIsReady() const { return VideoIsAdReady; }

    // Starts a video at `position`; `callback` hears the outcome on a later frame (false on the
    // next frame when no video is ready).
    static void ShowAds(int position, BoolCallback callback);
    // The SDK's answer: "1" is a video watched to the end, anything else is not.
    void handleResult(const std::string& result);
    // An event report with its parameter text ("user_level", "level=5"). It is kept by the
    // device's analytics, and sent to the SDK when that has started.
    static void CommonLog(const std::string& eventID, const std::string& param = "");
    void LoopCheckVideoIsReady();

    // For tools that show what the bridge did: each request's position as it is made, and each
    // answer of the SDK as it arrives (with whether a callback was waiting for it).
    static engine::Signal<int>& Requested();
    static engine::Signal<const std::string&, bool>& Answered();

    void OnAwake() override;
    void Start() override;
    void Update() override;

  private:
    static SchedulerCallback& NotReadyCallback();
    void DeliverMessages();
};

}  // namespace game
