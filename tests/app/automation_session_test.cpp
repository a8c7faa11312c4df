// The protocol's own commands, on a bare world.
#include "app/automation/automation_session.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "platform/clock.h"
#include "support/recorder.h"

namespace {

// The session is built on the world and the clock, so both are declared before it and outlive it.
// The clock moves only when told to, which lets the tests compare times exactly.
class AutomationSessionTest : public ::testing::Test {
  protected:
    testing_support::Journal journal;
    engine::World world;
    platform::ManualClock clock{platform::DateTime(2026, 12, 23, 12, 0, 0)};
    app::AutomationSession session{world, clock};

    // Feeds the script in as text and returns the answers. World, clock and session carry over
    // from one call to the next within a test.
    std::string Run(const std::string& script, bool strict = false, int* status = nullptr) {
        std::istringstream in(script);
        std::ostringstream out;
        int code = session.Run(in, out, strict);
        if (status) *status = code;
        return out.str();
    }
};

TEST_F(AutomationSessionTest, StepsTimeAtSixtyFramesASecond) {
    EXPECT_EQ(Run("frames 10\nseconds 1.5\n"), "ok\nok\n");
    // 10 frames plus 1.5 seconds at 60 a second make 100.
    EXPECT_EQ(world.time().frameCount, 100);
}

TEST_F(AutomationSessionTest, BlankLinesAndCommentsAnswerNothing) {
    EXPECT_EQ(Run("\n# a comment\n   \nframes 1\n"), "ok\n");
}

TEST_F(AutomationSessionTest, BadCommandsAnswerAnErrorAndTheSessionGoesOn) {
    std::string out = Run("fly\nframes x\nframes -1\nclock 10\nfocus 2\nframes 2\n");
    // The upper limit of 5184000 frames is one day at 60 a second. The clock command refuses 10
    // because it lacks a sign. The final count of 2 shows that the refused commands stepped no
    // frames.
    EXPECT_EQ(out,
              "error: unknown command 'fly' (try help)\n"
              "error: frames needs a whole number from 0 to 5184000\n"
              "error: frames needs a whole number from 0 to 5184000\n"
              "error: clock needs a signed number of seconds, such as +3600\n"
              "error: focus needs 0 or 1\n"
              "ok\n");
    EXPECT_EQ(world.time().frameCount, 2);
}

TEST_F(AutomationSessionTest, ACommandThatFailsInsideAnswersTheErrorAndTheSessionGoesOn) {
    session.AddCommand("crash", "crash", [](const app::CommandArgs&) -> app::CommandResult {
        throw std::runtime_error("the garage is on fire");
    });
    // An int is not a std::exception and carries no message, so the answer is a general text.
    session.AddCommand("odd", "odd", [](const app::CommandArgs&) -> app::CommandResult { throw 7; });
    EXPECT_EQ(Run("crash\nodd\nframes 1\n"), "error: the garage is on fire\nerror: the command failed\nok\n");
    EXPECT_EQ(world.time().frameCount, 1);
}

TEST_F(AutomationSessionTest, StrictStopsAtTheFirstErrorWithStatusTwo) {
    int status = 0;
    // The line after the error is neither run nor answered, so the frame count stays at 1.
    EXPECT_EQ(Run("frames 1\nfly\nframes 5\n", true, &status),
              "ok\nerror: unknown command 'fly' (try help)\n");
    EXPECT_EQ(status, 2);
    EXPECT_EQ(world.time().frameCount, 1);
}

TEST_F(AutomationSessionTest, QuitEndsTheSession) {
    EXPECT_EQ(Run("quit\nframes 5\n"), "ok\n");
    EXPECT_EQ(world.time().frameCount, 0);
}

TEST_F(AutomationSessionTest, ClockMovesTheWallClock) {
    platform::DateTime before = clock.Now();
    Run("clock +3600\nclock -600\n");
    // The two moves add up: 3600 - 600 = 3000.
    EXPECT_DOUBLE_EQ(clock.Now().SecondsSince(before), 3000);
}

TEST_F(AutomationSessionTest, FocusAndPauseReachTheComponents) {
    world.CreateObject("A")->AddComponent<testing_support::Recorder>(journal, "a");
    // Drops whatever the component recorded while it was being added, so that only the script's
    // calls are compared.
    journal.clear();
    Run("focus 0\npause 1\npause 0\nfocus 1\n");
    EXPECT_EQ(journal, (testing_support::Journal{"a.Focus:0", "a.Pause:1", "a.Pause:0", "a.Focus:1"}));
}

TEST_F(AutomationSessionTest, WhileInTheBackgroundTimePassesOnTheClockOnly) {
    platform::DateTime before = clock.Now();
    Run("pause 1\nseconds 60\npause 0\nframes 3\n");
    // The 60 seconds in the background add no frames, and the 3 frames after it leave the wall
    // clock alone, so the clock shows exactly 60.
    EXPECT_EQ(world.time().frameCount, 3);
    EXPECT_DOUBLE_EQ(clock.Now().SecondsSince(before), 60);
}

TEST_F(AutomationSessionTest, LogAnswersTheLinesSinceTheLastLog) {
    // The switch is global to the program, so it is turned back on at the end for the tests that
    // follow.
    engine::Log::SetStderrEnabled(false);
    engine::Log::Warning("No more space");
    // Answering hands the lines over: the second log finds none left and gives an empty list.
    EXPECT_EQ(Run("log\nlog\n"), "[{\"level\":\"warning\",\"text\":\"No more space\"}]\n[]\n");
    engine::Log::SetStderrEnabled(true);
}

}  // namespace
