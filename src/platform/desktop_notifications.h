#pragma once
// Local notifications on a desktop. Each one scheduled is kept in "notifications.json" in the data
// folder (what is due when, for the player and for tools) and, given a delivery, handed to the
// desktop to show at its time even if the game has closed by then. Cancelling reads the file, so
// the next run cancels what the last one left behind.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/local_notifications.h"

namespace platform {

class Clock;

// What hands a notification to the desktop; the handle it returns cancels it again.
class NotificationDelivery {
  public:
    virtual ~NotificationDelivery() = default;
    // The handle of the timer made, or empty when the desktop would not take it.
    virtual std::string Deliver(const LocalNotification& notification) = 0;
    virtual void Cancel(const std::string& handle) = 0;
};

// A per-user systemd timer that runs `notify-send` when the notification is due:
//   systemd-run --user --unit=carmerge-notify-<tag> --on-active=<s>s notify-send ... -- TITLE BODY
// (every value a separate argument). Needs both programs and a running user manager.
class SystemdTimerDelivery : public NotificationDelivery {
  public:
    static constexpr const char* kUnitPrefix = "carmerge-notify-";
    // Null, with the reason in `why`, when this desktop cannot do it.
    static std::unique_ptr<SystemdTimerDelivery> IfAvailable(std::string& why);

    std::string Deliver(const LocalNotification& notification) override;
    void Cancel(const std::string& handle) override;

    // The command that schedules `notification` under `unit`, one argument per element.
    static std::vector<std::string> ScheduleCommand(const std::string& unit,
                                                    const LocalNotification& notification);

  private:
    SystemdTimerDelivery(std::filesystem::path systemdRun, std::filesystem::path systemctl,
                         std::filesystem::path notifySend);

    std::filesystem::path systemdRun_, systemctl_, notifySend_;
};

class DesktopNotifications : public LocalNotifications {
  public:
    static constexpr const char* kFileName = "notifications.json";
    // A notification without a title is shown under the game's name.
    static constexpr const char* kUntitled = "Car Merge";

    struct Entry {
        LocalNotification notification;
        std::string fireAt;  // the local time it is due, "YYYY-MM-DD HH:MM:SS"
        std::string timer;   // the delivery's handle; empty when it is only recorded
    };

    // Without a delivery the notifications are only recorded.
    DesktopNotifications(std::filesystem::path dataFolder, const Clock& clock,
                         std::unique_ptr<NotificationDelivery> delivery = nullptr);

    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    // A desktop shows notifications without asking.
    void RequestPermission() override {}

    std::vector<LocalNotification> Scheduled() const override;
    const std::vector<Entry>& scheduled() const { return scheduled_; }
    bool delivers() const { return delivery_ != nullptr; }

  private:
    void Load();
    void Save() const;

    std::filesystem::path file_;
    const Clock& clock_;
    std::unique_ptr<NotificationDelivery> delivery_;
    std::vector<Entry> scheduled_;
};

}  // namespace platform
