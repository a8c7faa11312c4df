// The game in a window as the command line starts it.
#include "app/window/window_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

TEST(WindowRunner, AGameWhoseWindowCannotOpenLeavesTheSaveAlone) {
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    app::Options options;
    options.seed = 1;
    options.dataDir = folder.path().string();
    std::ostringstream err;
    EXPECT_EQ(app::RunWindow(options, err), 1);
    EXPECT_NE(err.str().find("cannot open a window"), std::string::npos) << err.str();
    // A game never played: a save now would stamp it with this moment and take the time away from
    // the next start.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data.txt"));
}

}  // namespace
