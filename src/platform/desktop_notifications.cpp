/*
 * Keeps a record of scheduled notifications in a JSON file and, where the desktop allows it, sets
 * a systemd user timer for each that runs notify-send. DesktopNotifications reads the record when
 * constructed and rewrites it after each change, so timers set by an earlier run can still be
 * cancelled by their stored handles. SystemdTimerDelivery does the outside work; without one,
 * notifications are only recorded. An empty handle means that an entry has no timer. Failures to
 * schedule, read or write are logged and do not stop the caller.
 */
#include "platform/desktop_notifications.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/log.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/process_launch.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds kHelperWait{2000};

// A fresh random tag, as a notification's unique id.
std::string NewTag() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string tag;
    // Cancel accepts only lowercase letters, digits and hyphens in a unit name, so the tag has to
    // stay within those characters.
    for (int i = 0; i < 32; ++i) tag += "0123456789abcdef"[digit(device)];
    return tag;
}

std::string LocalTimeText(DateTime t) {
    char text[32];
    // A date such as "2024-05-07 09:03:00" takes 19 characters and the closing zero, which fits
    // the buffer for the whole range of DateTime.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second());
    return text;
}

// A field of a read entry, or the default when it is missing or of another type.
std::string TextField(const nlohmann::json& item, const char* key) {
    auto found = item.find(key);
    return found != item.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::int64_t NumberField(const nlohmann::json& item, const char* key) {
    auto found = item.find(key);
    // Only a JSON integer counts: 60 is read as 60, but 60.0 or "60" gives 0.
    return found != item.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

}  // namespace

// ---- the systemd timer ----

SystemdTimerDelivery::SystemdTimerDelivery(std::filesystem::path systemdRun, std::filesystem::path systemctl,
                                           std::filesystem::path notifySend)
    : systemdRun_(std::move(systemdRun)),
      systemctl_(std::move(systemctl)),
      notifySend_(std::move(notifySend)) {}

// Returns null and fills in the reason when something is lacking; on success the reason is left as
// it was. Programs are checked first, then the running user manager.
std::unique_ptr<SystemdTimerDelivery> SystemdTimerDelivery::IfAvailable(std::string& why) {
    std::filesystem::path run = FindProgram("systemd-run"), ctl = FindProgram("systemctl"),
                          send = FindProgram("notify-send");
    if (run.empty() || ctl.empty()) {
        why = "no systemd-run and systemctl";
        return nullptr;
    }
    if (send.empty()) {
        why = "no notify-send (Debian package libnotify-bin)";
        return nullptr;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    // The manager's private socket in the runtime folder serves as the sign that it is running.
    // With the error code passed in, a path that cannot be examined counts as absent instead of
    // throwing.
    if (!runtime || !*runtime ||
        !std::filesystem::exists(std::filesystem::path(runtime) / "systemd" / "private", ec)) {
        why = "no systemd user manager running";
        return nullptr;
    }
    return std::unique_ptr<SystemdTimerDelivery>(new SystemdTimerDelivery(run, ctl, send));
}

std::vector<std::string> SystemdTimerDelivery::ScheduleCommand(const std::string& unit,
                                                               const LocalNotification& n) {
    std::string title = n.title.empty() ? DesktopNotifications::kUntitled : n.title;
    // The delay counts from the moment the timer starts, not from a wall-clock time. The accuracy
    // is set because systemd may otherwise fire a timer up to a minute late, and --collect lets
    // the unit be unloaded even if notify-send failed.
    return {"systemd-run",
            "--user",
            "--quiet",
            "--collect",
            "--unit=" + unit,
            "--on-active=" + std::to_string(n.fireAfterSeconds) + "s",
            "--timer-property=AccuracySec=1s",
            "notify-send",
            "--app-name=" + std::string(DesktopNotifications::kUntitled),
            "--",  // whatever the texts begin with, they are texts, not options
            title,
            n.body};
}

std::string SystemdTimerDelivery::Deliver(const LocalNotification& notification) {
    std::string unit = kUnitPrefix + NewTag();
    std::vector<std::string> command = ScheduleCommand(unit, notification);
    // ScheduleCommand uses bare program names, and here they give way to the full paths found
    // earlier. Positions 0 and 7 must follow its argument order: an option added before
    // "notify-send" moves the second one.
    command[0] = systemdRun_.string();
    command[7] = notifySend_.string();
    int status = RunProgram(command, kHelperWait);
    if (status != 0) {
        engine::Log::Warning("Notifications: systemd-run would not schedule one (status " +
                             std::to_string(status) + "); it is only recorded");
        // The empty handle tells CancelAll later that there is no timer to stop.
        return {};
    }
    return unit;
}

void SystemdTimerDelivery::Cancel(const std::string& handle) {
    // Only names this game made: a damaged file must not stop other units.
    if (!handle.starts_with(kUnitPrefix) ||
        handle.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != std::string::npos)
        return;
    // Under the name given to --unit, systemd-run makes a timer and a service; stopping the timer
    // is enough to keep it from firing. The status is ignored, since a timer that has already
    // fired may be gone.
    RunProgram({systemctl_.string(), "--user", "--quiet", "stop", handle + ".timer"}, kHelperWait);
}

// ---- the record ----

DesktopNotifications::DesktopNotifications(std::filesystem::path dataFolder, const Clock& clock,
                                           std::unique_ptr<NotificationDelivery> delivery)
    : file_(std::move(dataFolder) / kFileName), clock_(clock), delivery_(std::move(delivery)) {
    // The file path must be set by now, which the initialiser list has done.
    Load();
}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
    // The fire time kept in the record is worked out from the game's clock, while the timer itself
    // gets only the number of seconds.
    Entry entry{notification,
                LocalTimeText(clock_.Now().AddSeconds(static_cast<double>(notification.fireAfterSeconds))),
                {}};
    // Delivery comes before saving so that the handle reaches the file; saved the other way round,
    // a later run could not cancel this timer.
    if (delivery_) entry.timer = delivery_->Deliver(notification);
    scheduled_.push_back(std::move(entry));
    Save();
}

std::vector<LocalNotification> DesktopNotifications::Scheduled() const {
    std::vector<LocalNotification> all;
    // The clock is not consulted, so an entry whose time has passed is still listed until
    // CancelAll.
    for (const Entry& entry : scheduled_) all.push_back(entry.notification);
    return all;
}

void DesktopNotifications::CancelAll() {
    if (scheduled_.empty()) return;
    if (delivery_)
        for (const Entry& entry : scheduled_)
            if (!entry.timer.empty()) delivery_->Cancel(entry.timer);
    // The list is emptied only after the timers are stopped, because the handles live in its
    // entries.
    scheduled_.clear();
    Save();
}

void DesktopNotifications::Load() {
    FileReadResult read = ReadWholeFile(file_, FileSystem::Posix(), 1 << 20);
    // No file yet is the normal state before anything was scheduled, so it brings no warning.
    if (!read.exists) return;
    // With exceptions turned off, broken JSON gives a discarded value, which is tested below along
    // with the read error.
    nlohmann::json parsed = nlohmann::json::parse(read.contents, nullptr, false);
    if (!read.error.empty() || parsed.is_discarded() || !parsed.is_array()) {
        engine::Log::Warning("Notifications: " + file_.string() +
                             " cannot be read; starting with none scheduled");
        return;
    }
    for (const nlohmann::json& item : parsed) {
        // One bad item is skipped and the rest are kept; a missing or mistyped field only falls
        // back to its default.
        if (!item.is_object()) continue;
        Entry entry;
        entry.notification.title = TextField(item, "title");
        entry.notification.body = TextField(item, "body");
        entry.notification.fireAfterSeconds = NumberField(item, "fireAfter");
        entry.fireAt = TextField(item, "fireAt");
        entry.timer = TextField(item, "timer");
        scheduled_.push_back(std::move(entry));
    }
}

void DesktopNotifications::Save() const {
    // The ordered form writes the keys in the order given below, where the plain one would sort
    // them by name.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Entry& e : scheduled_)
        list.push_back({{"title", e.notification.title},
                        {"body", e.notification.body},
                        {"fireAfter", e.notification.fireAfterSeconds},
                        {"fireAt", e.fireAt},
                        {"timer", e.timer}});
    // Titles and bodies may hold bytes that are not valid UTF-8. By default dump throws on those;
    // here they become replacement characters.
    std::string text = list.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // The temporary file is named beside the record, in the same folder. If writing fails, the
    // list in memory stays as it is and the next change tries again.
    if (FileResult written = WriteFileAtomically(file_, text, std::filesystem::path(file_.string() + ".tmp"));
        !written)
        engine::Log::Warning("Notifications: cannot write " + file_.string() + ": " + written.error);
}

}  // namespace platform
