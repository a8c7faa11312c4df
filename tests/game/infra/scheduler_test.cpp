// Named timers: first delay, interval, run count, replacement by name, throwing callbacks.
#include "game/infra/scheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/loop/headless_loop.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"

using namespace engine;
using game::Scheduler;

namespace {

// The world holds the scheduler component and the loop drives its frames. The tests reach the
// timers through the static functions of Scheduler, by name.
class SchedulerTest : public ::testing::Test {
  protected:
    SchedulerTest() { world.CreateObject("Scheduler")->AddComponent<Scheduler>(); }
    // This body runs before the members are destroyed, so the timers are stopped while the world
    // and the captured state still exist. A test that uses a new timer name should add it to this
    // list.
    ~SchedulerTest() override {
        for (auto& name : {"a", "b", "poll", "throws", "own"}) Scheduler::Stop(name);
    }
    // Declared before the loop, which is built from a reference to it.
    World world;
    HeadlessLoop loop{world};
    std::vector<std::int64_t> runs;
    // Records the frame number of each run, so a test can check when a timer ran as well as how
    // often. The callback captures this, so it must not run after the fixture is gone.
    game::SchedulerCallback Note() {
        return [this](const std::any&) { runs.push_back(world.time().frameCount); };
    }
};

// The timer runs in frame 1 but is still listed after it; frame 2 removes it without another run.
TEST_F(SchedulerTest, OneRunWithNoDelaysRunsNextFrameAndLeavesTheFrameAfter) {
    Scheduler::CreateScheduler("a", 0, 1, 0, Note());
    EXPECT_TRUE(runs.empty()) << "never during the call that creates it";
    loop.Frames(1);
    EXPECT_EQ(runs, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(Scheduler::Schedulers().count("a"), 1u);
    loop.Frames(1);
    EXPECT_EQ(Scheduler::Schedulers().count("a"), 0u);
    loop.Frames(5);
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(SchedulerTest, RunsAfterTheFirstDelayThenEachInterval) {
    Scheduler::CreateScheduler("a", 1.0f, 3, 0.5f, Note());
    loop.Seconds(5);
    EXPECT_EQ(runs, (std::vector<std::int64_t>{60, 90, 120}));
    EXPECT_EQ(Scheduler::Schedulers().count("a"), 0u);
}

// Both -1 and 0 mean no limit. Ten seconds at one run per 0.5 s give 20 runs, and the two seconds
// after the stop add none.
TEST_F(SchedulerTest, NoLimitRunsUntilStopped) {
    for (int runCount : {-1, 0}) {
        runs.clear();
        Scheduler::CreateScheduler("poll", 0.5f, runCount, 0.5f, Note());
        loop.Seconds(10);
        EXPECT_EQ(runs.size(), 20u) << "runCount " << runCount;
        Scheduler::Stop("poll");
        loop.Seconds(2);
        EXPECT_EQ(runs.size(), 20u);
        EXPECT_EQ(Scheduler::Schedulers().count("poll"), 0u);
    }
}

// The old timer runs at 1 s and is replaced at 1.5 s. The new one starts its delay afresh, so it
// runs at 2.5 s and 3.5 s, before the test ends at 3.6 s.
TEST_F(SchedulerTest, ReusingANameReplacesTheRunningTimer) {
    std::vector<std::string> who;
    Scheduler::CreateScheduler(
        "a", 1, -1, 1, [&](const std::any& p) { who.push_back(std::any_cast<std::string>(p)); },
        std::string("old"));
    loop.Seconds(1.5);
    Scheduler::CreateScheduler(
        "a", 1, -1, 1, [&](const std::any& p) { who.push_back(std::any_cast<std::string>(p)); },
        std::string("new"));
    loop.Seconds(2.1);
    EXPECT_EQ(who, (std::vector<std::string>{"old", "new", "new"}));
}

// A run that throws still counts, so the timer ends after three runs and logs the error three
// times.
TEST_F(SchedulerTest, AThrowingCallbackKeepsRunningItsCount) {
    testing_support::LogCapture log;
    int calls = 0;
    Scheduler::CreateScheduler("throws", 0, 3, 0, [&](const std::any&) {
        ++calls;
        throw std::runtime_error("no video");
    });
    loop.Frames(10);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(log.Count("Callback of the timer 'throws' stopped by an error: no video"), 3);
}

// The outer callback replaces the timer that is running it. The four runs the old timer had left
// are dropped, and the new timer makes its own two.
TEST_F(SchedulerTest, ACallbackMayReplaceItsOwnTimer) {
    int outer = 0, inner = 0;
    Scheduler::CreateScheduler("own", 0, 5, 0, [&](const std::any&) {
        ++outer;
        Scheduler::CreateScheduler("own", 0, 2, 0, [&](const std::any&) { ++inner; });
    });
    loop.Frames(10);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 2);
}

TEST_F(SchedulerTest, AnEmptyNameIsRefused) {
    testing_support::LogCapture log;
    EXPECT_EQ(Scheduler::CreateScheduler("", 0, 1, 0, Note()), nullptr);
    EXPECT_TRUE(log.Contains("The name is illegal"));
    Scheduler::Stop("nothing by this name");
}

// Two frames use up the two runs although there is nothing to call, and the third frame removes
// the timer.
TEST_F(SchedulerTest, ANullCallbackStillCountsItsRuns) {
    Scheduler::CreateScheduler("b", 0, 2, 0, nullptr);
    loop.Frames(2);
    EXPECT_EQ(Scheduler::Schedulers().count("b"), 1u);
    loop.Frames(1);
    EXPECT_EQ(Scheduler::Schedulers().count("b"), 0u);
}

}  // namespace
