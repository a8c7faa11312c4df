// The desktop's window events as the game hears them: a phone's background notices in a phone's
// order, nothing for a window that is merely unfocused, and no game frames while minimised.
#include "app/window/window_lifecycle.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "support/recorder.h"

namespace {

using app::WindowEvent;
using testing_support::Journal;

class WindowLifecycleTest : public testing::Test {
  protected:
    WindowLifecycleTest() : lifecycle(world) {
        world.CreateObject("game")->AddComponent<testing_support::Recorder>(journal, "game");
        journal.clear();
    }
    void Send(std::initializer_list<WindowEvent> events) {
        for (WindowEvent e : events) lifecycle.Handle(e);
    }
    Journal journal;  // outlives the world, whose objects write into it until they go
    engine::World world;
    app::WindowLifecycle lifecycle;
};

TEST_F(WindowLifecycleTest, MinimisingPausesThenTakesFocusAndRestoringGivesThemBack) {
    Send({WindowEvent::Minimized});
    EXPECT_EQ(journal, (Journal{"game.Pause:1", "game.Focus:0"}));
    EXPECT_TRUE(lifecycle.inBackground());
    EXPECT_FALSE(lifecycle.stepsFrames());
    EXPECT_TRUE(world.application().paused);

    journal.clear();
    Send({WindowEvent::Restored});
    EXPECT_EQ(journal, (Journal{"game.Pause:0", "game.Focus:1"}));
    EXPECT_TRUE(lifecycle.stepsFrames());
    EXPECT_FALSE(world.application().paused);
}

TEST_F(WindowLifecycleTest, TheDesktopsRepeatedEventsSendEachNoticeOnce) {
    // X11 says hidden and minimised for one click on minimise, then shown, restored and focus gained.
    Send({WindowEvent::FocusLost, WindowEvent::Hidden, WindowEvent::Minimized});
    Send({WindowEvent::Shown, WindowEvent::Restored, WindowEvent::FocusGained});
    EXPECT_EQ(journal, (Journal{"game.Pause:1", "game.Focus:0", "game.Pause:0", "game.Focus:1"}));
}

TEST_F(WindowLifecycleTest, AnUnfocusedWindowKeepsPlayingMoreSlowly) {
    EXPECT_EQ(lifecycle.framesPerSecond(), 60);
    Send({WindowEvent::FocusLost});
    EXPECT_TRUE(journal.empty()) << "no notice: the game is still on screen";
    EXPECT_TRUE(lifecycle.stepsFrames());
    EXPECT_EQ(lifecycle.framesPerSecond(), 15);
    Send({WindowEvent::FocusGained});
    EXPECT_EQ(lifecycle.framesPerSecond(), 60);
    EXPECT_TRUE(journal.empty());
}

TEST_F(WindowLifecycleTest, TheGamesOwnTargetCapsTheFrameRate) {
    world.application().targetFrameRate = 30;
    EXPECT_EQ(lifecycle.framesPerSecond(), 30);
    world.application().targetFrameRate = 240;
    EXPECT_EQ(lifecycle.framesPerSecond(), 60) << "never above 60";
    world.application().targetFrameRate = -1;
    EXPECT_EQ(lifecycle.framesPerSecond(), 60);
}

TEST_F(WindowLifecycleTest, ClosingStopsTheFramesWithoutBackgroundNotices) {
    Send({WindowEvent::CloseRequested, WindowEvent::Minimized});
    EXPECT_TRUE(lifecycle.closeRequested());
    EXPECT_FALSE(lifecycle.stepsFrames());
    EXPECT_TRUE(journal.empty()) << "the quit notice is the runtime's to send";
}

}  // namespace
