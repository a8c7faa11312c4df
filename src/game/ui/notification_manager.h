#pragma once
// Local notifications. They belong to a test cohort that this game is never part of, so nothing
// is ever scheduled.
#include <cstdint>
#include <string>

namespace game {

class NotificationManager {
  public:
    static void ScheduleNotification(const std::string& /*title*/, const std::string& /*message*/,
                                     std::int64_t /*fireAfterSec*/) {}
    static void ClearActiveNotifications() {}
};

}  // namespace game
