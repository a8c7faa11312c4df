// Losing focus or going to the background schedules the idle notifications once (for players in
// the notifications cohort) and reports the merges since the last time; coming back clears them.
// Repeats of the current state are ignored.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ads/cohorts.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_spot.h"
#include "support/cohort_on.h"
#include "support/playfield_fixture.h"
#include "support/recording_device.h"

using testing_support::Playfield;
using testing_support::PlayfieldTest;
using Sent = std::vector<std::string>;

namespace {

// Sends focus and pause notices to a running play field and compares the exact calls that reach
// the recorded notifications and analytics. Leaving by either route first cancels and then, if
// there is income, schedules two notices; returning by either route cancels. The merge count is
// reported only when focus is lost while the game is in the foreground, so a pause that comes
// first suppresses it. The order in which the device and the play field are built decides whether
// the calls made at start-up are recorded as well.
enum class Notice { Focus, Pause };
// The value is passed on unchanged and has opposite senses: for Focus true means in front, for
// Pause true means in the background.
struct AppEvent {
    Notice notice;
    bool value;
};
constexpr AppEvent kFocusLost{Notice::Focus, false}, kFocusGained{Notice::Focus, true};
constexpr AppEvent kPaused{Notice::Pause, true}, kResumed{Notice::Pause, false};

class GameControllerFocus : public PlayfieldTest {
  protected:
    // Built after the base class's play field, whose start-up has by then made its own cancel
    // call. The tests therefore begin with an empty record.
    testing_support::RecordingDevice device;
    // Switched on after the play field has started, so the cohort has to be looked up when an
    // event arrives and not just at start-up.
    testing_support::CohortOn cohort{game::Cohorts::kPushNotifications};

    void Send(AppEvent event) {
        if (event.notice == Notice::Focus)
            field.world.SendApplicationFocus(event.value);
        else
            field.world.SendApplicationPause(event.value);
    }
    // A car on the track provides the income without which no idle notice is scheduled. A failed
    // ASSERT leaves only this helper, not the calling test.
    void SendARacerOff() {
        game::Car* car = field.PlaceCar(0, 0);
        field.Settle();
        ASSERT_TRUE(field.SendToTrack(*car));
    }
    // Keeps the entries that begin with the report's name, whatever merge count follows, because
    // other reports share the same list.
    Sent MergeCountReports() const {
        Sent reports;
        for (const std::string& sent : device.analytics.sent)
            if (sent.rfind("report:single_merge_count:", 0) == 0) reports.push_back(sent);
        return reports;
    }
};

TEST_F(GameControllerFocus, TheFocusAndPauseMatrix) {
    // The delays are in seconds: 28800 is 8 hours, and 115200 is the same 8 hours plus a day of
    // 86400.
    const Sent away{"cancel", "schedule:28800:Full|Spend it", "schedule:115200:Forgot?|Collect"};
    const Sent back{"cancel"};
    // Called on the spot, so both is a list and not a function: the three calls of leaving
    // followed by the one of returning.
    auto both = [&] {
        Sent all = away;
        all.insert(all.end(), back.begin(), back.end());
        return all;
    }();
    struct Row {
        const char* what;
        std::vector<AppEvent> events;
        Sent notifications;
        int mergeCountReports;
    };
    // The pairs show that leaving twice by different routes still schedules once, and that one
    // return by either route ends the absence.
    const Row rows[] = {
        {"focus lost", {kFocusLost}, away, 1},
        {"focus lost twice", {kFocusLost, kFocusLost}, away, 1},
        {"focus lost, then paused", {kFocusLost, kPaused}, away, 1},
        {"paused", {kPaused}, away, 0},
        {"paused, then focus lost", {kPaused, kFocusLost}, away, 0},
        {"paused, then resumed", {kPaused, kResumed}, both, 0},
        {"paused, then focus gained", {kPaused, kFocusGained}, both, 0},
        {"focus lost, then gained", {kFocusLost, kFocusGained}, both, 1},
        {"focus lost, then resumed", {kFocusLost, kResumed}, both, 1},
        {"focus gained while focused", {kFocusGained}, {}, 0},
        {"resumed while running", {kResumed}, {}, 0},
    };
    // With a single text in each list the choice is fixed, so the rows can compare complete
    // strings.
    field.gc->idleEarningsText = {"Full|Spend it"};
    field.gc->idleEarningsReminderText = {"Forgot?|Collect"};
    SendARacerOff();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Every row starts in the foreground with nothing recorded.
        Send(kFocusGained);
        // The previous row may have left by focus or by pause, so both returns are sent. Whichever
        // repeats the current state does nothing. The records are cleared afterwards because
        // returning may itself cancel.
        Send(kResumed);
        device.notifications.Clear();
        device.analytics.Clear();
        for (AppEvent event : row.events) Send(event);
        EXPECT_EQ(device.notifications.calls, row.notifications);
        EXPECT_EQ(MergeCountReports().size(), static_cast<size_t>(row.mergeCountReports));
    }
}

TEST_F(GameControllerFocus, WithoutIncomeNoIdleNotificationIsScheduled) {
    Send(kFocusLost);
    // No car is on the track, so there are no earnings to announce, yet the old notices are still
    // cancelled.
    EXPECT_EQ(device.notifications.calls, (Sent{"cancel"}));
}

TEST_F(GameControllerFocus, IdleNotificationsComeWhenTheEarningsCapIsFullAndADayLater) {
    // A cap of 60 minutes gives 3600 s for the first notice and 3600 + 86400 = 90000 s for the
    // second.
    field.gc->timeCapInMinutes = 60;
    SendARacerOff();
    Send(kFocusLost);
    // Stops the test here if a call is missing, since the next lines index the second and third
    // entries.
    ASSERT_EQ(device.notifications.calls.size(), 3u);
    const std::string& first = device.notifications.calls[1];
    const std::string& second = device.notifications.calls[2];
    ASSERT_EQ(first.rfind("schedule:3600:", 0), 0u) << first;
    ASSERT_EQ(second.rfind("schedule:90000:", 0), 0u) << second;

    // Each is one of the texts, split into title and body at the bar.
    auto text = [](const std::string& call) { return call.substr(call.find(':', 9) + 1); };
    const auto& idle = field.gc->idleEarningsText;
    const auto& reminder = field.gc->idleEarningsReminderText;
    // The lambda searches from index 9, just behind "schedule:", so it finds the colon that ends
    // the delay. From "schedule:3600:Full|Spend it" it keeps "Full|Spend it".
    EXPECT_NE(std::find(idle.begin(), idle.end(), text(first)), idle.end()) << first;
    EXPECT_NE(std::find(reminder.begin(), reminder.end(), text(second)), reminder.end()) << second;
}

TEST(GameControllerNotifications, OutsideTheCohortNoneIsScheduledOrCleared) {
    // Created before the play field, so a cancel at start-up would be recorded too. The empty list
    // at the end covers the whole run.
    testing_support::RecordingDevice device;
    Playfield field;
    game::Car* car = field.PlaceCar(0, 0);
    field.Settle();
    // With income present, being outside the cohort is the only reason left for nothing to be
    // scheduled.
    ASSERT_TRUE(field.SendToTrack(*car));
    field.world.SendApplicationFocus(false);
    field.world.SendApplicationFocus(true);
    EXPECT_EQ(device.notifications.calls, Sent{});
}

TEST_F(GameControllerFocus, TheMergesSinceTheLastFocusLossAreReported) {
    field.PlaceCar(0, 1);
    game::Car* dragged = field.PlaceCar(1, 1);
    field.Settle();
    ASSERT_TRUE(field.DragCarTo(*dragged, field.Spot(0)->gameObject()));
    field.Settle();
    Send(kFocusLost);
    // Needed between the two losses, as a second loss without a return would be ignored as a
    // repeat.
    Send(kFocusGained);
    Send(kFocusLost);
    // The first report carries the one merge and resets the counter. The second shows that a count
    // of 0 is reported as well.
    EXPECT_EQ(MergeCountReports(),
              (Sent{"report:single_merge_count:mergeCount=1", "report:single_merge_count:mergeCount=0"}));
    EXPECT_EQ(field.gc->mergeCount, 0);
}

TEST(GameControllerStart, TheFirstFrameClearsNotificationsAndAFirstStartReportsCarLevelOne) {
    // Device and cohort come before the play field here, because the calls under test are made
    // while it is being built.
    testing_support::RecordingDevice device;
    testing_support::CohortOn cohort{game::Cohorts::kPushNotifications};
    {
        Playfield field;
        EXPECT_EQ(device.notifications.calls, (Sent{"cancel"}));
        EXPECT_EQ(device.analytics.sent, (Sent{"design:CarLevel:1"}));
        // Adds a second controller to the same world, which must not announce car level 1 again.
        field.world.CreateObject("Another")->AddComponent<game::GameController>();
        EXPECT_EQ(device.analytics.sent, (Sent{"design:CarLevel:1"})) << "only the first start says so";
    }
}

}  // namespace
