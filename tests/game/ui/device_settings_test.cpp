// The notification and vibration services behind the settings: notifications only in the cohort,
// while switched on and for delays of at least three minutes; vibration only on a device with a
// motor while "VibrationEnabled" is 1, read once per run.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/ads/cohorts.h"
#include "game/infra/device.h"
#include "game/ui/notification_manager.h"
#include "game/ui/vibration_controller.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/cohort_on.h"
#include "support/recording_device.h"
#include "support/temp_folder.h"

using game::NotificationManager;
using game::VibrationController;
using Sent = std::vector<std::string>;

namespace {

// Calls the static notification and vibration services and compares what reaches a recording
// device with what is kept in the preferences. The scope puts this fixture's preferences, clock
// and data folder behind those services, so a test can write a setting directly and see how the
// service reacts. A nested scope starts a new run on the same preferences, which matters for
// values held after their first read. Members are built in the order declared, so the folder,
// preferences and clock must stay above the scope that points to them.
class DeviceSettings : public ::testing::Test {
  protected:
    testing_support::TempFolder folder;
    platform::Preferences prefs{folder.path()};
    platform::ManualClock clock{platform::DateTime(2024, 5, 1, 12)};
    game::Device::Scope scope{{.preferences = &prefs, .clock = &clock, .dataFolder = folder.path()}};
    testing_support::RecordingDevice device;
};

TEST_F(DeviceSettings, NotificationsNeedTheCohortTheSettingAndThreeMinutes) {
    struct Row {
        const char* what;
        bool cohort;
        int enabled;
        std::int64_t delay;
        Sent calls;
    };
    // The first two rows pin the limit from both sides: 180 s is scheduled, 179 s is not. The last
    // two use 28800 s, far above the limit, so only the switch or the cohort can explain their
    // silence.
    const Row rows[] = {
        {"in the cohort", true, 1, 180, {"cancel", "schedule:180:T|B"}},
        {"179 s is too soon", true, 1, 179, {"cancel"}},
        {"switched off", true, 0, 28800, {}},
        {"outside the cohort", false, 1, 28800, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        game::Device::Scope freshRun({});  // each row is a run of its own
        std::optional<testing_support::CohortOn> cohort;
        // The optional keeps the cohort on to the end of the row and drops it before the next, so
        // the last row really runs outside it.
        if (row.cohort) cohort.emplace(NotificationManager::kCohort);
        prefs.SetInt(NotificationManager::kEnabledKey, row.enabled);
        device.notifications.Clear();
        NotificationManager::ClearActiveNotifications();
        NotificationManager::ScheduleNotification("T", "B", row.delay);
        EXPECT_EQ(device.notifications.calls, row.calls);
        // The getter follows the setting alone: in the last row it is true although the missing
        // cohort blocks every call.
        EXPECT_EQ(NotificationManager::AreNotificationsEnabled(), row.enabled == 1);
    }
}

TEST_F(DeviceSettings, ThePermissionIsAskedOnceAndAskedAgainWhenNotificationsAreCleared) {
    testing_support::CohortOn cohort{NotificationManager::kCohort};
    NotificationManager::ClearActiveNotifications();
    EXPECT_EQ(device.notifications.calls, Sent{"cancel"}) << "not asked yet";
    NotificationManager::RegisterNotificationTypes();
    EXPECT_EQ(prefs.GetInt(NotificationManager::kPermissionAskedKey), 1);
    // Drops whatever registering recorded, so the last check sees only the calls of the second
    // clearing.
    device.notifications.Clear();
    NotificationManager::ClearActiveNotifications();
    EXPECT_EQ(device.notifications.calls, (Sent{"cancel", "permission"}));
}

TEST_F(DeviceSettings, SwitchingNotificationsOffCancelsWhatIsScheduledAndIsKept) {
    testing_support::CohortOn cohort{NotificationManager::kCohort};
    NotificationManager::ClearActiveNotifications();
    // 600 s is well over the three-minute limit, so when the same call is refused further down,
    // the switch is the reason.
    NotificationManager::ScheduleNotification("T", "B", 600);
    device.notifications.Clear();
    NotificationManager::SetNotificationsActive(false);
    EXPECT_EQ(device.notifications.calls, Sent{"cancel"});
    // The fallback of 1 means that 0 can only come from a stored value.
    EXPECT_EQ(prefs.GetInt(NotificationManager::kEnabledKey, 1), 0);
    NotificationManager::ScheduleNotification("T", "B", 600);
    EXPECT_EQ(device.notifications.calls, Sent{"cancel"});
}

TEST_F(DeviceSettings, ACohortSwitchedOnByPreference) {
    EXPECT_FALSE(game::Cohorts::IsOn(NotificationManager::kCohort));
    prefs.SetInt(std::string(game::Cohorts::kPreferencePrefix) + NotificationManager::kCohort, 1);
    // The cohort was already looked up as off, so this shows that the preference is read again
    // within the same run.
    EXPECT_TRUE(game::Cohorts::IsOn(NotificationManager::kCohort));
    EXPECT_FALSE(game::Cohorts::IsOn("TimelyChallenges"));
}

TEST_F(DeviceSettings, VibrationStoredOffNeverVibratesAndTheSettingIsReadOncePerRun) {
    prefs.SetInt(VibrationController::kEnabledKey, 0);
    // The new run comes after the 0 is written, so the first read of the setting finds it.
    game::Device::Scope run({});
    VibrationController::Vibrate(game::VibrationType::Success);
    EXPECT_TRUE(device.haptics.feedbacks.empty());
    EXPECT_FALSE(VibrationController::IsEnabled());

    prefs.SetInt(VibrationController::kEnabledKey, 1);
    EXPECT_FALSE(VibrationController::IsEnabled()) << "read once per run";
    VibrationController::SetIsEnabled(true);
    VibrationController::Vibrate(game::VibrationType::Light);
    // One entry proves two things: Light got through, and the Success asked for while switched off
    // left nothing behind.
    EXPECT_EQ(device.haptics.feedbacks, std::vector<int>{VibrationController::currentType});
    VibrationController::SetIsEnabled(false);
    EXPECT_EQ(prefs.GetInt(VibrationController::kEnabledKey), 0);
}

TEST_F(DeviceSettings, EveryVibrationAskedForIsHeardEvenWithoutAMotor) {
    device.haptics.hasHaptic = false;
    std::vector<std::string> heard;
    // Declared after the list its handler captures by reference, so it is destroyed first.
    engine::Connection listening =
        VibrationController::Requested().Subscribe([&](game::VibrationType type, bool performed) {
            heard.push_back(std::string(game::VibrationTypeName(type)) + (performed ? "!" : ""));
        });
    VibrationController::Vibrate(game::VibrationType::Warning);
    device.haptics.hasHaptic = true;
    VibrationController::Vibrate(game::VibrationType::Success);
    // The "!" marks a vibration that was performed: Warning came without a motor, Success with
    // one.
    EXPECT_EQ(heard, (Sent{"Warning", "Success!"}));
}

}  // namespace
