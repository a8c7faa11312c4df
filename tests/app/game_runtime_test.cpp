// Closing the game: it goes to the background first, as a phone app does, then hears the quit
// notice once; it saves on the way.
#include "app/game_runtime.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/log_capture.h"
#include "support/recorder.h"
#include "support/temp_folder.h"

namespace {

using testing_support::Journal;

class GameRuntimeTest : public ::testing::Test {
  protected:
    GameRuntimeTest() {
        app::Options options;
        options.seed = 1;
        options.dataDir = folder.path().string();
        std::string error;
        runtime = app::GameRuntime::Create(options, error, {&clock, {}});
        EXPECT_NE(runtime, nullptr) << error;
        runtime->Start();
        // Through the start-up scenes into the first area.
        for (int frame = 0; frame < 10 && runtime->InStartUpScenes(); ++frame)
            runtime->world().Step(1.0f / 60);
        runtime->world().Step(1.0f / 60);
        runtime->world().CreateObject("Listener")->AddComponent<testing_support::Recorder>(journal, "app");
        journal.clear();
    }

    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    platform::ManualClock clock{platform::DateTime(2026, 12, 23, 12, 0, 0)};
    Journal journal;
    std::unique_ptr<app::GameRuntime> runtime;
};

TEST_F(GameRuntimeTest, ClosingSendsTheGameToTheBackgroundThenQuitsOnceAndSaves) {
    runtime->Quit();
    runtime->Quit();
    EXPECT_EQ(journal, (Journal{"app.Pause:1", "app.Focus:0", "app.Quit"}));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data.txt"));
}

TEST_F(GameRuntimeTest, ClosingFromTheBackgroundOnlyQuits) {
    runtime->world().SendApplicationPause(true);
    journal.clear();
    runtime->Quit();
    EXPECT_EQ(journal, Journal{"app.Quit"});
}

}  // namespace
