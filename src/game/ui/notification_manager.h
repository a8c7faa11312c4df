#pragma once
// Local notifications, handed to the device's notification service. Only players in the cohort
// "PushNotifications" get them (no one is, unless a tester switches it on: ads/cohorts.h), and
// only while "NotificationManager_NotificationsEnabledSaveKey" is 1; a delay under
// `minNotificationTime` is dropped.
#include <cstdint>
#include <string>

#include "game/ads/cohorts.h"

namespace game {

class NotificationManager {
  public:
    static constexpr const char* kCohort = Cohorts::kPushNotifications;
    static constexpr const char* kEnabledKey = "NotificationManager_NotificationsEnabledSaveKey";
    static constexpr const char* kPermissionAskedKey = "NotificationManager_PermissionAskedSaveKey";

    static inline int minNotificationTime = 180;
    // As last read; a new run (new device services) starts from these again.
    static inline bool notificationsEnabled = true;
    static inline bool partOfCohort = false;

    static void ScheduleNotification(const std::string& title, const std::string& message,
                                     std::int64_t fireAfterSec);
    // Cancels what is scheduled and clears what is shown (in the cohort, and enabled).
    static void ClearActiveNotifications();
    // Asks for leave to show alerts, badges and sounds, once the player is in the cohort.
    static void RegisterNotificationTypes();
    static bool AreNotificationsEnabled();
    static void SetNotificationsActive(bool value);

  private:
    static void CheckCohort();
    static void StartOfRun();
    static inline std::uint64_t generation_ = 0;
};

}  // namespace game
