// The log file in the data folder: what a line looks like, appending, and a game that goes on without it.
#include "platform/log_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/temp_folder.h"

using platform::LogFile;
namespace fs = std::filesystem;

namespace {

// Writes through engine::Log while a LogFile is alive and then reads the file back line by line. A
// LogFile takes in log lines from its construction to its destruction, so the inner blocks decide
// which lines reach the file and have it closed before it is read. The fixture's capture sees the
// same lines and is used to check the warning about a file that cannot be opened.
std::vector<std::string> Lines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LogFileTest : public ::testing::Test {
  protected:
    fs::path LogPath() const { return folder.path() / "carmerge.log"; }

    testing_support::LogCapture capture;  // keeps the test's lines off stderr
    testing_support::TempFolder folder;
};

TEST_F(LogFileTest, EveryLineGetsATimeStampAndItsLevel) {
    {
        LogFile file(folder.path());
        ASSERT_TRUE(file.IsOpen());
        engine::Log::Info("Loaded area A2_Main");
        engine::Log::Warning("Sorry, Ad is not available");
        engine::Log::Error("Error writing save file!: disk full");
    }
    const std::vector<std::string> lines = Lines(LogPath());
    // Must stop the test on a mismatch, since the loop below indexes rest by the number of lines
    // read.
    ASSERT_EQ(lines.size(), 3u);
    const std::regex stamp(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )");
    const std::vector<std::string> rest = {"[info] Loaded area A2_Main",
                                           "[warning] Sorry, Ad is not available",
                                           "[error] Error writing save file!: disk full"};
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        // The flag ties the match to the start of the line, so a stamp further in does not count.
        EXPECT_TRUE(std::regex_search(lines[i], stamp, std::regex_constants::match_continuous));
        // The stamp is 24 characters with its closing space: 10 for the date, 1 space, 12 for the
        // time with milliseconds and 1 space.
        EXPECT_EQ(lines[i].substr(24), rest[i]);
    }
}

TEST_F(LogFileTest, AppendsToTheFileOfEarlierRunsAndStopsWhenClosed) {
    {
        LogFile file(folder.path());
        engine::Log::Info("first run");
    }
    // No LogFile is alive here, so this line must be absent from the two read back below.
    engine::Log::Info("between runs");
    {
        LogFile file(folder.path());
        engine::Log::Info("second run");
    }
    const std::vector<std::string> lines = Lines(LogPath());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("first run"), std::string::npos);
    EXPECT_NE(lines[1].find("second run"), std::string::npos);
}

TEST_F(LogFileTest, AFullFileMovesAsideToTheOneBeforeSoTheLogStaysBounded) {
    const fs::path before = folder.path() / "carmerge.log.1";
    {
        // A line is 24 bytes of stamp, 7 of level, 24 of text and a line break, 56 in all. Three
        // fit into 200 bytes, so ten lines make the file move aside more than once.
        LogFile file(folder.path(), 200);
        for (int i = 0; i < 10; ++i) engine::Log::Info("line " + std::to_string(i) + " of a long session");
    }
    // Each line is about 50 bytes: the file moved aside while the game ran, as often as it filled.
    ASSERT_TRUE(fs::exists(before));
    EXPECT_LE(fs::file_size(LogPath()), 200u);
    // Leaves room for one line past the limit, as four lines are 224 bytes.
    EXPECT_LE(fs::file_size(before), 250u) << "only the one before is kept";
    EXPECT_NE(Lines(LogPath()).back().find("line 9 of"), std::string::npos) << "the newest lines at hand";

    // A file left full by an earlier run moves aside as the game starts.
    std::ofstream(LogPath(), std::ios::app) << std::string(300, 'x') << "\n";
    {
        // The 301 bytes just added put the file over 200, so it moves aside before the new line is
        // written and replaces the older carmerge.log.1.
        LogFile file(folder.path(), 200);
        engine::Log::Info("next run");
    }
    EXPECT_EQ(Lines(before).back(), std::string(300, 'x'));
    EXPECT_EQ(Lines(LogPath()).size(), 1u);
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedCostsOneWarningAndNothingElse) {
    // The folder does not exist, and the log must not create it, as the last check confirms.
    LogFile file(folder.path() / "missing");
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(capture.CountAt(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Mentions("carmerge.log"));
    engine::Log::Info("the game goes on");
    EXPECT_TRUE(capture.Contains("the game goes on"));
    EXPECT_FALSE(fs::exists(folder.path() / "missing"));
}

}  // namespace
