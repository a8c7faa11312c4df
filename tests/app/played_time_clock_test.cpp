// The wall clock of a protocol run without a clock of its own: it moves as the game is played,
// and by the time away of a restart, whatever the machine's clock does meanwhile.
#include <gtest/gtest.h>

#include <sstream>

#include "app/automation/protocol_run.h"
#include "game/persistence/data_controller.h"
#include "game/persistence/json_date_time.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

class PlayedTimeClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app::Options options;
        options.mode = app::Mode::Headless;
        options.seed = 3;
        options.dataDir = folder.path().string();
        std::ostringstream err;
        run = app::ProtocolRun::Open(options, err);
        ASSERT_NE(run, nullptr) << err.str();
        ASSERT_NE(run->playedClock(), nullptr);
    }

    void Do(const std::string& line) { EXPECT_EQ(run->session().Execute(line).text, "ok") << line; }

    // The time stamp of the record the area's store holds, as written by its last save.
    platform::DateTime SavedAt() const {
        return game::JsonDateTime::MomentOf(game::DataController::Instance->data->timeString, {});
    }

    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    std::unique_ptr<app::ProtocolRun> run;
};

TEST_F(PlayedTimeClockTest, MovesWithTheFramesPlayedAndTheTimeAway) {
    Do("save");
    const platform::DateTime first = SavedAt();
    const double playedFirst = run->playedClock()->PlayedSeconds();
    Do("seconds 600");
    Do("save");
    EXPECT_NEAR(SavedAt().SecondsSince(first), 600, 1e-3) << "ten minutes of play in a moment of real time";
    const platform::DateTime second = SavedAt();

    const double playedBefore = run->playedClock()->PlayedSeconds();
    Do("clock +30");
    Do("restart +3600");
    Do("save");
    const double relaunch = run->playedClock()->PlayedSeconds() - playedBefore;
    EXPECT_GT(relaunch, 0);
    EXPECT_LE(relaunch, 11.0 / 60 + 1e-6) << "the start-up scenes' few frames and the area's first";
    EXPECT_NEAR(SavedAt().SecondsSince(second), 3630 + relaunch, 1e-3)
        << "the time away, the clock put forward and the frames the relaunch plays";
    EXPECT_NEAR(run->playedClock()->PlayedSeconds() - playedFirst, 600 + relaunch, 1e-3)
        << "the played time goes on over the restart";
}

}  // namespace
