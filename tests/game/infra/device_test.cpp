// The device's services: a scope installs what it names and keeps the rest of the enclosing
// one; with nothing installed the outside services are absent; the game's classes forward to
// what is installed.
#include "game/infra/device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "game/ads/advertising.h"
#include "game/ads/cohorts.h"
#include "game/infra/analytics.h"
#include "game/ui/notification_manager.h"
#include "game/ui/translation.h"
#include "game/ui/vibration_controller.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/reachability.h"
#include "support/cohort_on.h"
#include "support/recording_device.h"
#include "support/temp_folder.h"

using game::Device;
using Sent = std::vector<std::string>;

namespace {

class OnCarrierData : public platform::Reachability {
  public:
    platform::NetworkReachability Current() const override {
        return platform::NetworkReachability::ReachableViaCarrierDataNetwork;
    }
};

TEST(DeviceTest, WithNothingInstalledTheOutsideServicesAreAbsent) {
    engine::World world;
    // With an Ad component present, the answer below comes from the missing SDK and not from a
    // missing Ad.
    world.CreateObject("Ad")->AddComponent<game::Ad>();
    EXPECT_FALSE(game::RewardedVideoAvailable()) << "no SDK, no video";
    EXPECT_FALSE(game::SDKManager::NetAvailable());
    EXPECT_FALSE(game::VibrationController::HasHaptic());
    EXPECT_EQ(game::Translation::Translate("No more space"), "No more space");
    // This call and the next have no expectation: the test is that they return normally with no
    // service behind them.
    game::NotificationManager::ScheduleNotification("Title", "Body", 28800);  // goes nowhere
    game::SDKManager::CommonLog("user_level", "level=2");
}

TEST(DeviceTest, AnInnerScopeReplacesOnlyWhatItNames) {
    testing_support::TempFolder folder;
    platform::Preferences preferences(folder.path());
    platform::ManualClock clock(platform::DateTime(2024, 5, 1, 12));
    testing_support::RecordingAnalytics outer, inner;
    // The scope is handed pointers, so the preferences, clock and recorders are declared before it
    // and outlive it.
    Device::Scope fixture(
        {.preferences = &preferences, .clock = &clock, .dataFolder = folder.path(), .analytics = &outer});
    {
        Device::Scope test({.analytics = &inner});
        // Addresses are compared, which proves that these are the very objects of the outer scope
        // and not equal replacements.
        EXPECT_EQ(&Device::Preferences(), &preferences);
        EXPECT_EQ(&Device::Clock(), &clock);
        EXPECT_EQ(Device::DataFolder(), folder.path());
        game::GameAnalytics::NewDesignEvent("CarLevel:2");
    }
    // The inner scope ended at the brace above, so this event must land in the outer recorder
    // alone.
    game::GameAnalytics::NewDesignEvent("CarLevel:3");
    EXPECT_EQ(inner.sent, (Sent{"design:CarLevel:2"}));
    EXPECT_EQ(outer.sent, (Sent{"design:CarLevel:3"}))
        << "the outer services are back when the inner scope goes";
}

TEST(DeviceTest, TheGamesClassesForwardToWhatIsInstalled) {
    testing_support::RecordingDevice device;
    OnCarrierData carrier;
    // Opened after the recording device, so it replaces reachability only and the recorders stay
    // in use.
    Device::Scope scope({.reachability = &carrier});

    game::GameAnalytics::NewDesignEvent("CarLevel:2");
    game::SDKManager::CommonLog("user_level", "level=2");
    game::Plinthkit::TrackAttributionEvent("Level5");
    // One list takes all three routes in call order, and the prefix tells which route an entry
    // came by.
    EXPECT_EQ(device.analytics.sent,
              (Sent{"design:CarLevel:2", "report:user_level:level=2", "attribution:Level5"}));

    // The cohort stays on to the end of the test, so both notification calls run with it.
    testing_support::CohortOn cohort{game::Cohorts::kPushNotifications};
    game::NotificationManager::ClearActiveNotifications();
    game::NotificationManager::ScheduleNotification("Title", "Body", 28800);
    EXPECT_EQ(device.notifications.calls, (Sent{"cancel", "schedule:28800:Title|Body"}));

    game::VibrationController::Vibrate(game::VibrationType::Heavy);
    EXPECT_EQ(device.haptics.feedbacks, (std::vector<int>{1})) << "every vibration is the same key press";
    device.haptics.hasHaptic = false;
    game::VibrationController::Vibrate(game::VibrationType::Light);
    // Had the Light call gone through, the list would hold two entries.
    EXPECT_EQ(device.haptics.feedbacks.size(), 1u) << "a device without a motor is not asked";

    EXPECT_TRUE(game::SDKManager::NetAvailable());
}

}  // namespace
