// Delayed calls by name: they run once their delay is over, unless cancelled first.
#include <gtest/gtest.h>

#include "engine/loop/headless_loop.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

struct Host : Component {};

class DelayedCallsTest : public ::testing::Test {
  protected:
    World world;
    HeadlessLoop loop{world};
    // Built from the world in its initialiser, so it must stay declared after it.
    Host* host = world.CreateObject("Host")->AddComponent<Host>();
    std::vector<std::int64_t> ranOn;
    // Makes a callback that writes down the frame it ran on, so a test can check when calls ran as
    // well as how many.
    std::function<void()> Note() {
        return [this] { ranOn.push_back(world.time().frameCount); };
    }
};

TEST_F(DelayedCallsTest, RunsOnTheFrameItsDelayEnds) {
    host->Invoke("HideNotification", 0.75f, Note());
    EXPECT_TRUE(host->IsInvoking("HideNotification"));
    loop.Frames(60);
    // Frames last 1/60 s, so 0.75 s ends on frame 45.
    EXPECT_EQ(ranOn, (std::vector<std::int64_t>{45}));
    EXPECT_FALSE(host->IsInvoking("HideNotification"));
}

TEST_F(DelayedCallsTest, CancelledCallsNeverRun) {
    host->Invoke("A", 0.1f, Note());
    host->Invoke("A", 0.2f, Note());
    host->Invoke("B", 0.1f, Note());
    // Three frames are 0.05 s, so none of the three calls is due yet when "A" is cancelled.
    loop.Frames(3);
    // One name covers both pending calls. "B" still runs at 0.1 s, on frame 6.
    host->CancelInvoke("A");
    EXPECT_FALSE(host->IsInvoking("A"));
    loop.Frames(60);
    EXPECT_EQ(ranOn, (std::vector<std::int64_t>{6})) << "only B ran";
}

TEST_F(DelayedCallsTest, CallsOfADestroyedComponentNeverRun) {
    host->Invoke("A", 0.5f, Note());
    world.Destroy(&host->gameObject());
    loop.Frames(60);
    EXPECT_TRUE(ranOn.empty());
}

TEST_F(DelayedCallsTest, RepeatingCallsRunUntilCancelled) {
    host->InvokeRepeating("Tick", 0.5f, 0.25f, Note());
    loop.Frames(60);
    // Without a name it cancels all of the component's calls; the 60 frames after it add nothing.
    host->CancelInvoke();
    loop.Frames(60);
    // First after 0.5 s on frame 30, then every 0.25 s, which is 15 frames.
    EXPECT_EQ(ranOn, (std::vector<std::int64_t>{30, 45, 60}));
}

TEST_F(DelayedCallsTest, ACallMayScheduleAnother) {
    // A zero delay still waits for the first frame. The second call counts its 0.1 s from there,
    // so it runs on frame 1 + 6 = 7.
    host->Invoke("First", 0, [&] { host->Invoke("Second", 0.1f, Note()); });
    loop.Frames(20);
    EXPECT_EQ(ranOn, (std::vector<std::int64_t>{7}));
}

TEST_F(DelayedCallsTest, DelayedDestroyRemovesTheObjectLater) {
    Ref<GameObject> doomed(world.CreateObject("Doomed"));
    world.Destroy(doomed.get(), 0.5f);
    // The delay of 0.5 s is 30 frames, so the object must live through 29 and go on the next.
    loop.Frames(29);
    EXPECT_TRUE(doomed);
    loop.Frames(1);
    EXPECT_FALSE(doomed);
}

}  // namespace
