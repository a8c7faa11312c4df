// Local notifications on a desktop: each one recorded in the data folder and handed to the
// desktop's timer with its texts as separate arguments; cancelling stops what this run or the
// last one scheduled.
#include "platform/desktop_notifications.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/clock.h"
#include "platform/process_launch.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

using platform::DesktopNotifications;
using platform::LocalNotification;

namespace {

// Checks how notifications are recorded in a folder, passed to a delivery and cancelled, with a
// fake delivery in place of the desktop's timers. The fake writes its calls into a vector the test
// owns, so they can still be read after the store that owns the fake is gone. Stores made on the
// same folder act as successive runs and share nothing but the recorded file, the clock and that
// vector. The last tests leave the store aside and check the systemd command line and the
// launching of programs.
class FakeDelivery : public platform::NotificationDelivery {
  public:
    std::vector<std::string>* log;
    bool refuse = false;
    // Counts accepted deliveries only, since a refusal returns an empty handle without raising it.
    // The first handle is timer-0.
    int next = 0;

    explicit FakeDelivery(std::vector<std::string>& into) : log(&into) {}
    std::string Deliver(const LocalNotification& n) override {
        log->push_back("deliver " + n.title + "|" + n.body);
        return refuse ? "" : "timer-" + std::to_string(next++);
    }
    void Cancel(const std::string& handle) override { log->push_back("cancel " + handle); }
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DesktopNotificationsTest : public ::testing::Test {
  protected:
    testing_support::TempFolder folder;
    platform::ManualClock clock{platform::DateTime(2024, 5, 1, 12, 0, 0)};
    std::vector<std::string> delivered;

    // Each call builds a new fake whose handles start again at timer-0, while folder, clock and
    // call list stay the same.
    std::unique_ptr<DesktopNotifications> Make() {
        return std::make_unique<DesktopNotifications>(folder.path(), clock,
                                                      std::make_unique<FakeDelivery>(delivered));
    }
    std::filesystem::path File() const { return folder.path() / DesktopNotifications::kFileName; }
};

TEST_F(DesktopNotificationsTest, EachIsRecordedWithItsTimeAndHandedToTheDesktop) {
    auto notifications = Make();
    // The third value is a delay in seconds: 28800 is eight hours, so from the clock's 12:00 it
    // fires at 20:00, and 3600 gives 13:00.
    notifications->Schedule({"Full", "Spend it", 28800});
    notifications->Schedule({"", "A challenge", 3600});
    EXPECT_EQ(delivered, (std::vector<std::string>{"deliver Full|Spend it", "deliver |A challenge"}));
    ASSERT_EQ(notifications->scheduled().size(), 2u);
    EXPECT_EQ(notifications->scheduled()[0].fireAt, "2024-05-01 20:00:00");
    EXPECT_EQ(notifications->scheduled()[1].timer, "timer-1");
    std::string file = ReadFile(File());
    EXPECT_NE(file.find("\"fireAt\": \"2024-05-01 13:00:00\""), std::string::npos) << file;
    EXPECT_NE(file.find("\"body\": \"Spend it\""), std::string::npos) << file;
}

TEST_F(DesktopNotificationsTest, TheNextRunCancelsWhatTheLastOneLeft) {
    // The store is a temporary and is destroyed at the end of this statement, so the next one can
    // know of the notification only from the file.
    Make()->Schedule({"Full", "Spend it", 28800});
    // Drops the first run's deliver entry, so the check below sees only what the second run does.
    delivered.clear();
    auto next = Make();
    ASSERT_EQ(next->scheduled().size(), 1u) << "read back from the data folder";
    next->CancelAll();
    EXPECT_EQ(delivered, (std::vector<std::string>{"cancel timer-0"}));
    EXPECT_TRUE(next->scheduled().empty());
    // Cancelling leaves an empty list in the file rather than deleting it.
    EXPECT_EQ(ReadFile(File()), "[]\n");
    next->CancelAll();
    EXPECT_EQ(delivered.size(), 1u) << "nothing left to cancel";
}

TEST_F(DesktopNotificationsTest, WithoutADeliveryOrWhenTheDesktopRefusesTheyAreOnlyRecorded) {
    DesktopNotifications recorded(folder.path(), clock);
    recorded.Schedule({"Full", "Spend it", 28800});
    EXPECT_FALSE(recorded.delivers());
    EXPECT_EQ(recorded.scheduled().at(0).timer, "");

    auto refusing = std::make_unique<FakeDelivery>(delivered);
    refusing->refuse = true;
    // It shares the folder with the store above, whose entry has no timer either. CancelAll
    // therefore has no handle to pass on, and the refused delivery stays the only call.
    DesktopNotifications notifications(folder.path(), clock, std::move(refusing));
    notifications.Schedule({"Forgot?", "Collect", 115200});
    notifications.CancelAll();
    EXPECT_EQ(delivered, (std::vector<std::string>{"deliver Forgot?|Collect"}))
        << "no timer, nothing to cancel";
}

TEST_F(DesktopNotificationsTest, ADamagedRecordStartsEmpty) {
    for (const char* text :
         {"{ not json", "{\"an\": \"object\"}", "[{\"title\": 3, \"fireAfter\": \"x\"}, 7]"}) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Make reads it. The three texts are broken JSON, a list replaced by an object, and a list
        // whose entries have wrong types.
        std::ofstream(File(), std::ios::binary) << text;
        testing_support::LogCapture log;
        auto notifications = Make();
        notifications->CancelAll();
        EXPECT_TRUE(notifications->scheduled().empty()) << text;
        EXPECT_TRUE(delivered.empty()) << "no timer to stop: " << text;
    }
}

TEST(SystemdTimerDelivery, TheTextsAreArgumentsOfTheirOwnAfterTheEndOfOptions) {
    // The title begins with a dash and both texts hold shell syntax. Each must come out as one
    // unchanged element, placed after "--" so that the dash does not start an option.
    const std::string title = "-rf $(touch /tmp/owned); echo", body = "`id` && 'quoted' \"double\" | cat";
    std::vector<std::string> command =
        platform::SystemdTimerDelivery::ScheduleCommand("carmerge-notify-abc", {title, body, 28800});
    ASSERT_GE(command.size(), 4u);
    EXPECT_EQ(command.front(), "systemd-run");
    EXPECT_EQ(command[command.size() - 3], "--");
    EXPECT_EQ(command[command.size() - 2], title);
    EXPECT_EQ(command.back(), body);
    EXPECT_NE(std::find(command.begin(), command.end(), "--on-active=28800s"), command.end());
    EXPECT_NE(std::find(command.begin(), command.end(), "--unit=carmerge-notify-abc"), command.end());
    std::vector<std::string> untitled =
        platform::SystemdTimerDelivery::ScheduleCommand("carmerge-notify-abc", {"", "A challenge", 600});
    // An empty title is replaced, so the body keeps its place as the second text.
    EXPECT_EQ(untitled[untitled.size() - 2], DesktopNotifications::kUntitled);
}

TEST(ProcessLaunch, ArgumentsReachTheProgramExactlyAsGiven) {
    const std::string odd = "a b;c $(false) `false` | && \"'";
    // The test program compares its operands and exits with 0 when they are equal and 1 when not.
    // A shell in between would split or expand the odd text.
    EXPECT_EQ(platform::RunProgram({"test", odd, "=", odd}, std::chrono::seconds(5)), 0);
    EXPECT_EQ(platform::RunProgram({"test", odd, "=", "a"}, std::chrono::seconds(5)), 1);
    // A program that cannot be found and an empty command both give -1, which stays apart from the
    // exit status 1 above.
    EXPECT_EQ(platform::RunProgram({"no-such-program-here"}, std::chrono::seconds(1)), -1);
    EXPECT_EQ(platform::RunProgram({}, std::chrono::seconds(1)), -1);
    EXPECT_FALSE(platform::FindProgram("test").empty());
    EXPECT_TRUE(platform::FindProgram("no-such-program-here").empty());
}

}  // namespace
