#include "game/ui/notification_manager.h"

#include "game/infra/device.h"
#include "platform/local_notifications.h"

namespace game {

void NotificationManager::ScheduleNotification(const std::string& title, const std::string& message,
                                               std::int64_t fireAfterSec) {
    Device::Notifications().Schedule({title, message, fireAfterSec});
}

void NotificationManager::ClearActiveNotifications() {
    Device::Notifications().CancelAll();
}

}  // namespace game
