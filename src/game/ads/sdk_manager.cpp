/*
 * Carries each video request from the game to the SDK and its answer back. ShowAds stores the
 * callback and either starts the video or schedules a "0" answer; an answer from either way ends
 * in handleResult, which empties the slot and runs the callback. The SDK's answers are messages
 * that Update collects. OnAwake must set initSDKed before Start, because Start begins the
 * readiness poll only then.
 */
#include "game/ads/sdk_manager.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/ads/kestrin_sdk.h"
#include "game/infra/device.h"
#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/reachability.h"

namespace game {
namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

engine::Signal<int>& SDKManager::Requested() {
    static engine::Signal<int> requested;
    return requested;
}

engine::Signal<const std::string&, bool>& SDKManager::Answered() {
    static engine::Signal<const std::string&, bool> answered;
    return answered;
}

bool SDKManager::NetAvailable() {
    return Device::Reachability().Current() != platform::NetworkReachability::NotReachable;
}

void SDKManager::OnAwake() {
    bool online = NetAvailable();
    engine::Log::Info(std::string("SDKManager.AWake NetAvailable = ") + TrueFalse(online));
    if (!online) return;
    try {
        KestrinSDK::initSdk();
        initSDKed = true;
    } catch (const std::exception& e) {
        // The failure ends here and initSDKed stays false, so the game runs on without videos.
        engine::Log::Error(std::string("SDKManager: the SDK did not start: ") + e.what());
    }
}

void SDKManager::Start() {
    // Without the poll VideoIsAdReady keeps its false, and requests get the "0" answer.
    if (initSDKed) LoopCheckVideoIsReady();
}

void SDKManager::Update() {
    DeliverMessages();
}

void SDKManager::LoopCheckVideoIsReady() {
    Scheduler::CreateScheduler(kReadyPollTimer, 5, -1, 3, [](const std::any&) {
        // Instance is looked up at each tick, because the manager that began the timer may have
        // been replaced.
        if (Instance) Instance->VideoIsAdReady = KestrinSDK::checkVideoIsReadyToPlay();
    });
}

SchedulerCallback& SDKManager::NotReadyCallback() {
    static SchedulerCallback callback = [](const std::any&) {
        // Uses the same path as a real answer, so the slot and the Answered signal behave alike.
        if (Instance) Instance->handleResult("0");
    };
    return callback;
}

void SDKManager::ShowAds(int position, BoolCallback callback) {
    engine::Log::Info("SDKManager.ShowAds position = " + std::to_string(position));
    SDKManager* manager = Instance;
    if (!manager) {
        engine::Log::Warning("SDKManager.ShowAds: no SDK manager in the scene, the request goes unanswered");
        return;
    }
    Requested().Emit(position);
    if (callback) {
        if (manager->adsCallback) engine::Log::Error("SDKManager.ShowVideoAds null != Instance.adsCallback");
        manager->adsCallback = std::move(callback);
    }
    if (!manager->VideoIsAdReady) {
        // The timer delays the answer until ShowAds has returned to its caller.
        Scheduler::CreateScheduler(kNotReadyTimer, 0, 1, 0, NotReadyCallback());
    } else if (manager->initSDKed) {
        KestrinSDK::ShowAd(position);
    }
}

void SDKManager::handleResult(const std::string& result) {
    engine::Log::Info("SDKManager.handleResult result = " + result);
    // The slot is emptied before the call, so a callback that asks for the next video keeps it.
    BoolCallback callback = std::exchange(adsCallback, nullptr);
    Answered().Emit(result, static_cast<bool>(callback));
    // Only the exact text "1" is true; "0", "01" and an empty text are all false.
    if (callback) callback(result == "1");
}

void SDKManager::CommonLog(const std::string& eventID, const std::string& param) {
#ifndef NDEBUG
    engine::Log::Info("SDKManager.CommonLog eventID = " + eventID + " param = " + param);
#endif
    Device::Analytics().EventReport(eventID, param);
    if (Instance && Instance->initSDKed) KestrinSDK::commonLog(eventID, param);
}

void SDKManager::DeliverMessages() {
    // Only the current manager collects, so two managers in the scene do not share out the
    // messages between them.
    if (Instance != this) return;
    for (const platform::AdNetwork::Message& message : Device::AdNetwork().TakeMessages()) {
        // The receiver is found by name and can be another object's manager, or none, which ends
        // in the warning.
        engine::GameObject* receiver = world().Find(message.objectName);
        SDKManager* manager = receiver ? receiver->GetComponent<SDKManager>() : nullptr;
        if (manager && message.method == "handleResult") {
            manager->handleResult(message.argument);
        } else {
            engine::Log::Warning("SDK message " + message.method + "(\"" + message.argument + "\") for \"" +
                                 message.objectName + "\": nothing in the scene takes it");
        }
    }
}

}  // namespace game
