#pragma once
// The device's local notifications: shown by the system after a delay, while the game may not
// be running.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct LocalNotification {
    std::string title;
    std::string body;
    std::int64_t fireAfterSeconds = 0;
};

class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;
    virtual void Schedule(const LocalNotification& notification) = 0;
    // Cancels every scheduled notification and clears those shown.
    virtual void CancelAll() = 0;
    // Asks the player once for leave to show alerts, badges and sounds.
    virtual void RequestPermission() = 0;
    // What is scheduled now, where the service can tell.
    virtual std::vector<LocalNotification> Scheduled() const { return {}; }
};

// A device without local notifications.
class NullLocalNotifications : public LocalNotifications {
  public:
    void Schedule(const LocalNotification&) override {}
    void CancelAll() override {}
    void RequestPermission() override {}
};

}  // namespace platform
