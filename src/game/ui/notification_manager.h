#pragma once
// Local notifications, handed to the device's notification service.
#include <cstdint>
#include <string>

namespace game {

class NotificationManager {
  public:
    static void ScheduleNotification(const std::string& title, const std::string& message,
                                     std::int64_t fireAfterSec);
    // Cancels what is scheduled and clears what is shown.
    static void ClearActiveNotifications();
};

}  // namespace game
