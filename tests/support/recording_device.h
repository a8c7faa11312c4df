#pragma once
// Recording stand-ins for the device's outside services, and a `RecordingDevice` that installs
// them over whatever the test has installed already (its preferences and clock stay). Tests
// assert on what the game sent: reports, notifications, vibrations, SDK calls, stat reports. The
// device is offline until the test says otherwise.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "game/infra/device.h"
#include "game/rewards/daily_challenge_manager.h"
#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/haptics.h"
#include "platform/local_notifications.h"
#include "platform/reachability.h"

namespace testing_support {

// An ad network whose readiness the test sets; it answers a call to "checkVideoIsReadyToPlay"
// with it and records every call. Messages the test queues are taken by the game.
class RecordingAdNetwork : public platform::AdNetwork {
  public:
    struct CallRecord {
        std::string method;
        std::vector<Argument> arguments;
    };
    bool videoReady = false;
    std::vector<CallRecord> calls;
    std::vector<Message> queued;

    Result Call(const std::string& method, const std::vector<Argument>& arguments) override {
        calls.push_back({method, arguments});
        if (method == "checkVideoIsReadyToPlay") return videoReady;
        return {};
    }
    std::vector<Message> TakeMessages() override { return std::exchange(queued, {}); }
};

// A connection the test sets; offline until it says otherwise.
class SettableReachability : public platform::Reachability {
  public:
    platform::NetworkReachability answer = platform::NetworkReachability::NotReachable;
    platform::NetworkReachability Current() const override { return answer; }
    void GoOnline() { answer = platform::NetworkReachability::ReachableViaLocalAreaNetwork; }
};

// Every report in the order sent, as "design:NAME", "report:ID:PARAM" or "attribution:NAME".
class RecordingAnalytics : public platform::Analytics {
  public:
    std::vector<std::string> sent;

    void DesignEvent(const std::string& eventName) override { sent.push_back("design:" + eventName); }
    void EventReport(const std::string& eventID, const std::string& param) override {
        sent.push_back("report:" + eventID + ":" + param);
    }
    void AttributionEvent(const std::string& eventName) override {
        sent.push_back("attribution:" + eventName);
    }
    void Clear() { sent.clear(); }
};

// The calls in order, as "cancel", "permission" or "schedule:SECONDS:TITLE|BODY".
class RecordingNotifications : public platform::LocalNotifications {
  public:
    std::vector<std::string> calls;

    void Schedule(const platform::LocalNotification& n) override {
        calls.push_back("schedule:" + std::to_string(n.fireAfterSeconds) + ":" + n.title + "|" + n.body);
    }
    void CancelAll() override { calls.push_back("cancel"); }
    void RequestPermission() override { calls.push_back("permission"); }
    void Clear() { calls.clear(); }
};

class RecordingHaptics : public platform::Haptics {
  public:
    bool hasHaptic = true;
    std::vector<int> feedbacks;

    bool HasHaptic() const override { return hasHaptic; }
    void PerformHapticFeedback(int feedbackConstant) override { feedbacks.push_back(feedbackConstant); }
};

// The daily-challenge stat reports, as "STAT:VALUE:SECOND" ("CarMerged:1:0").
class StatReports {
  public:
    std::vector<std::string> sent;
    void Clear() { sent.clear(); }

  private:
    static std::string Name(game::StatOptions stat) {
        std::string_view name = game::StatOptionsName(stat);
        return name.empty() ? "Stat" + std::to_string(static_cast<int>(stat)) : std::string(name);
    }
    engine::Connection connection_ = game::DailyChallengeManager::StatUpdated().Subscribe(
        [this](game::StatOptions stat, double value, int second) {
            sent.push_back(Name(stat) + ":" + std::to_string(static_cast<int>(value)) + ":" +
                           std::to_string(second));
        });
};

class RecordingDevice {
  public:
    RecordingAdNetwork ads;
    RecordingAnalytics analytics;
    RecordingNotifications notifications;
    RecordingHaptics haptics;
    SettableReachability reachability;
    StatReports stats;

  private:
    game::Device::Scope scope_{game::DeviceServices{.adNetwork = &ads,
                                                    .analytics = &analytics,
                                                    .notifications = &notifications,
                                                    .haptics = &haptics,
                                                    .reachability = &reachability}};
};

}  // namespace testing_support
