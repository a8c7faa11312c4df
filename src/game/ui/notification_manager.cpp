/*
 * Guards the device's notification service with two flags, cohort membership and the player's own
 * setting, kept in static members for the run. Each public call goes through StartOfRun first,
 * directly or by way of CheckCohort, so that flags from an earlier run do not carry over into this
 * one.
 */
#include "game/ui/notification_manager.h"

#include "game/ads/advertising.h"
#include "game/infra/device.h"
#include "platform/local_notifications.h"
#include "platform/preferences.h"

namespace game {

void NotificationManager::StartOfRun() {
    if (generation_ == Device::Generation()) return;
    generation_ = Device::Generation();
    notificationsEnabled = true;
    partOfCohort = false;
}

void NotificationManager::CheckCohort() {
    StartOfRun();
    if (Plinthkit::IsPlayerPartOfCohort(kCohort)) partOfCohort = true;
}

void NotificationManager::ClearActiveNotifications() {
    CheckCohort();
    platform::Preferences& prefs = Device::Preferences();
    notificationsEnabled = prefs.GetInt(kEnabledKey, 1) == 1;
    if (!partOfCohort || !notificationsEnabled) return;
    Device::Notifications().CancelAll();
    // A player who has not been asked for permission before is not asked from here.
    if (prefs.HasKey(kPermissionAskedKey)) RegisterNotificationTypes();
}

void NotificationManager::RegisterNotificationTypes() {
    CheckCohort();
    if (!partOfCohort || !AreNotificationsEnabled()) return;
    Device::Notifications().RequestPermission();
    Device::Preferences().SetInt(kPermissionAskedKey, 1);
}

void NotificationManager::ScheduleNotification(const std::string& title, const std::string& message,
                                               std::int64_t fireAfterSec) {
    StartOfRun();
    // The cohort is not looked up here, so a notification is dropped until
    // ClearActiveNotifications or RegisterNotificationTypes has found the player in it. With the
    // minimum at 180, a delay of 179 is dropped and 180 goes through.
    if (!partOfCohort || !notificationsEnabled || fireAfterSec < minNotificationTime) return;
    Device::Notifications().Schedule({title, message, fireAfterSec});
}

bool NotificationManager::AreNotificationsEnabled() {
    StartOfRun();
    return notificationsEnabled;
}

void NotificationManager::SetNotificationsActive(bool value) {
    StartOfRun();
    notificationsEnabled = value;
    Device::Preferences().SetInt(kEnabledKey, value ? 1 : 0);
    // Switched off: what a desktop timer still holds must not come later.
    if (!value && partOfCohort) Device::Notifications().CancelAll();
}

}  // namespace game
