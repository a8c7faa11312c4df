// Routines resume exactly when their wait is over, with a fixed frame length of 1/60 s.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/loop/headless_loop.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

// Notes the frame on which each step of a routine ran.
struct Runner : Component {
    // Values of the world's frame counter, so 0 stands for a step that ran before the first frame.
    std::vector<std::int64_t> frames;
    void Mark() { frames.push_back(world().time().frameCount); }
};

// The world is declared first because the loop and the runner are made from it. The world owns the
// runner, so no test deletes it.
class RoutineTest : public ::testing::Test {
  protected:
    World world;
    HeadlessLoop loop{world};
    Runner* runner = world.CreateObject("Runner")->AddComponent<Runner>();
};

// The wait comes in as a function and is called at each co_await, so both waits get an awaiter of
// their own. The coroutine keeps only a reference to the runner, which must outlive it.
Routine WaitTwice(Runner& r, detail::WaitAwaiter (*wait)()) {
    r.Mark();
    co_await wait();
    r.Mark();
    co_await wait();
    r.Mark();
}

TEST_F(RoutineTest, NextFrameResumesOnceAFrame) {
    loop.Frames(1);
    // StartCoroutine runs the body up to its first wait, so the first mark falls on frame 1. The
    // waits resume on frames 2 and 3, and frame 4 finds the routine over and adds nothing.
    runner->StartCoroutine(WaitTwice(*runner, &NextFrame));
    loop.Frames(3);
    EXPECT_EQ(runner->frames, (std::vector<std::int64_t>{1, 2, 3}));
}

// Marks exactly twice: frames[0] is the start and frames[1] the frame on which the wait ended.
Routine WaitSeconds(Runner& r, double seconds, bool real) {
    r.Mark();
    if (real)
        co_await RealSeconds(seconds);
    else
        co_await Seconds(seconds);
    r.Mark();
}

struct SecondsCase {
    double seconds;
    float timeScale;
    bool real;
    // Half a second at time scale 0.5 gains 1/120 s of game time a frame and so takes 60 frames.
    // At scale 2 each frame gains 1/30 s and 15 are enough.
    std::int64_t resumeFrame;  // started on frame 0, before the first frame
};

class RoutineSecondsTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(RoutineSecondsTest, ResumesOnTheFrameTheWaitEnds) {
    const SecondsCase& c = GetParam();
    world.time().timeScale = c.timeScale;
    runner->StartCoroutine(WaitSeconds(*runner, c.seconds, c.real));
    // Far more than the longest wait in the table, 60 frames, so a routine that has not resumed by
    // now is a failure.
    loop.Frames(200);
    // ASSERT and not EXPECT, because the next line reads element 1.
    ASSERT_EQ(runner->frames.size(), 2u);
    EXPECT_EQ(runner->frames[1], c.resumeFrame);
}

INSTANTIATE_TEST_SUITE_P(Waits, RoutineSecondsTest,
                         ::testing::Values(SecondsCase{0, 1, false, 1},     // zero: the next frame
                                           SecondsCase{0.5, 1, false, 30},  // 30 frames of 1/60
                                           SecondsCase{1.0, 1, false, 60},
                                           SecondsCase{0.01, 1, false, 1},     // less than a frame
                                           SecondsCase{0.5, 0.5f, false, 60},  // game time runs slower
                                           SecondsCase{0.5, 0.5f, true, 30},   // real time does not
                                           SecondsCase{0.5, 2, false, 15}));

TEST_F(RoutineTest, TimeScaleZeroHoldsGameTimeWaits) {
    world.time().timeScale = 0;
    runner->StartCoroutine(WaitSeconds(*runner, 0.1, false));
    // At normal speed 0.1 s is over after 6 frames. With no game time passing, 100 frames leave
    // just the mark made at the start.
    loop.Frames(100);
    EXPECT_EQ(runner->frames.size(), 1u);
}

Routine WaitEndOfFrame(Runner& r, std::vector<std::string>& order) {
    co_await EndOfFrame();
    order.push_back("end of frame " + std::to_string(r.world().time().frameCount));
    co_await EndOfFrame();
    order.push_back("end of frame " + std::to_string(r.world().time().frameCount));
}

struct LateNoter : Component {
    // Must be set before the first LateUpdate, which uses it without a check.
    std::vector<std::string>* order = nullptr;
    void LateUpdate() override { order->push_back("late " + std::to_string(world().time().frameCount)); }
};

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    std::vector<std::string> order;
    runner->gameObject().AddComponent<LateNoter>()->order = &order;
    // Starts the routine from inside Update, so that its first wait begins in the middle of frame
    // 1, before LateUpdate.
    struct Starter : Component {
        std::function<void()> go;
        void Update() override {
            // The exchange empties go before the call, so the routine is started once although
            // Update runs again on frame 2.
            if (go) std::exchange(go, nullptr)();
        }
    };
    auto* starter = runner->gameObject().AddComponent<Starter>();
    starter->go = [&] { runner->StartCoroutine(WaitEndOfFrame(*runner, order)); };
    loop.Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"late 1", "end of frame 1", "late 2", "end of frame 2"}));
}

Routine WaitUntilFlag(Runner& r, const bool& flag) {
    // The flag is held by reference the whole way, so each check reads the test's own variable. A
    // copy would stay false for good.
    co_await Until([&flag] { return flag; });
    r.Mark();
}

TEST_F(RoutineTest, UntilResumesOnTheFirstFrameTheConditionHolds) {
    bool flag = false;
    runner->StartCoroutine(WaitUntilFlag(*runner, flag));
    loop.Frames(5);
    EXPECT_TRUE(runner->frames.empty());
    // Set between frames 5 and 6, so the check on frame 6 is the first to pass. The routine then
    // ends, and frames 7 and 8 add no mark.
    flag = true;
    loop.Frames(3);
    EXPECT_EQ(runner->frames, (std::vector<std::int64_t>{6}));
}

Routine Inner(Runner& r) {
    r.Mark();
    co_await NextFrame();
    r.Mark();
}

Routine Outer(Runner& r) {
    co_await Inner(r);
    r.Mark();
    co_await Inner(r);
    r.Mark();
}

TEST_F(RoutineTest, AwaitingANestedRoutineRunsItToItsEnd) {
    runner->StartCoroutine(Outer(*runner));
    EXPECT_EQ(runner->frames, (std::vector<std::int64_t>{0}));
    loop.Frames(3);
    // On frame 1 the first Inner marks and ends, Outer marks, and the second Inner starts and
    // marks, all in one resume. On frame 2 that Inner and then Outer mark, and frame 3 has nothing
    // left to run.
    EXPECT_EQ(runner->frames, (std::vector<std::int64_t>{0, 1, 1, 1, 2, 2}));
}

Routine Forever(Runner& r) {
    for (;;) {
        r.Mark();
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
    runner->StartCoroutine(Forever(*runner));
    loop.Frames(2);
    runner->gameObject().SetActive(false);
    loop.Frames(3);
    runner->gameObject().SetActive(true);
    loop.Frames(2);
    EXPECT_EQ(runner->frames, (std::vector<std::int64_t>{0, 1, 2})) << "stopped routines do not come back";
    EXPECT_EQ(world.routines().CountFor(runner), 0);
}

TEST_F(RoutineTest, DeactivatingAParentStopsTheChildrensRoutines) {
    GameObject* parent = world.CreateObject("Parent");
    runner->transform().SetParent(&parent->transform());
    runner->StartCoroutine(Forever(*runner));
    // Only the parent is switched off, and the count is read without running a frame: the stop
    // takes effect at once.
    parent->SetActive(false);
    EXPECT_EQ(world.routines().CountFor(runner), 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAWarning) {
    testing_support::LogCapture log;
    runner->gameObject().SetActive(false);
    RoutineHandle handle = runner->StartCoroutine(Forever(*runner));
    EXPECT_FALSE(handle);
    // No mark at all: creating the routine object does not run its body, and the refused start
    // does not either.
    EXPECT_TRUE(runner->frames.empty());
    EXPECT_TRUE(log.Mentions("is inactive"));
}

TEST_F(RoutineTest, StopCoroutineEndsJustThatRoutine) {
    RoutineHandle first = runner->StartCoroutine(Forever(*runner));
    RoutineHandle second = runner->StartCoroutine(Forever(*runner));
    runner->StopCoroutine(first);
    EXPECT_FALSE(first);
    loop.Frames(1);
    // Both routines mark 0 as they start, and only the second is left to mark frame 1.
    EXPECT_EQ(runner->frames, (std::vector<std::int64_t>{0, 0, 1}));
    EXPECT_TRUE(world.routines().IsRunning(second));
}

Routine StopsItself(Runner& r) {
    r.Mark();
    co_await NextFrame();
    r.StopAllCoroutines();
    r.Mark();  // the routine ends at its next wait, not in the middle of a step
    co_await NextFrame();
    r.Mark();
}

TEST_F(RoutineTest, ARoutineMayStopItselfSafely) {
    runner->StartCoroutine(StopsItself(*runner));
    loop.Frames(3);
    EXPECT_EQ(runner->frames, (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(world.routines().size(), 0);
}

// Throws after a wait, so the error comes up while the loop resumes the routine and not inside
// StartCoroutine.
Routine Throws(Runner& r) {
    r.Mark();
    co_await NextFrame();
    throw std::runtime_error("flat tyre");
}

TEST_F(RoutineTest, AnErrorIsLoggedAndEndsOnlyThatRoutine) {
    testing_support::LogCapture log;
    runner->StartCoroutine(Throws(*runner));
    runner->StartCoroutine(Forever(*runner));
    loop.Frames(2);
    EXPECT_TRUE(log.Contains("Routine of 'Runner' stopped by an error: flat tyre"));
    EXPECT_EQ(world.routines().CountFor(runner), 1);
    EXPECT_EQ(runner->frames.back(), 2);
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutinesBeforeItGoes) {
    struct Guard {
        bool* flag;
        // Runs when the coroutine's frame is destroyed, the only way out of the endless loop
        // below.
        ~Guard() { *flag = true; }
    };
    bool unwound = false;
    auto body = [](Runner& r, bool* flag) -> Routine {
        Guard g{flag};
        for (;;) {
            r.Mark();
            co_await NextFrame();
        }
    };
    runner->StartCoroutine(body(*runner, &unwound));
    world.Destroy(&runner->gameObject());
    // Destroy only asks for the removal. The owner and its routine go during the next frame.
    EXPECT_FALSE(unwound);
    loop.Frames(1);
    EXPECT_TRUE(unwound) << "the routine's frame is destroyed with its owner";
}

}  // namespace
