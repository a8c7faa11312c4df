// The report file: one JSON line per report, appended, with the game's time.
#include "platform/report_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/file_io.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

// Blank or cut-off lines are not skipped: parse throws on them, which fails the calling test. An
// empty file gives an empty vector.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(platform::ReadWholeFile(file).contents);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(ReportFileTest, EachReportIsOneJsonLineWithTimeKindNameAndParameters) {
    testing_support::TempFolder folder;
    platform::ManualClock clock(platform::DateTime(2025, 3, 14, 9, 26, 53, 589));
    {
        // The inner scope destroys this writer before a second one opens the same folder, so the
        // fourth line proves that reopening appends.
        platform::ReportFile reports(folder.path(), clock);
        reports.EventReport("user_level", "level=2");
        clock.AdvanceSeconds(1);
        reports.DesignEvent("CarLevel:3");
        reports.AttributionEvent("Level5");
    }
    platform::ReportFile again(folder.path(), clock);
    again.EventReport("click_shop", "");

    auto lines = Lines(folder.path() / "reports.jsonl");
    ASSERT_EQ(lines.size(), 4u) << "appended, never overwritten";
    // nlohmann::json keeps object keys sorted, so dump() gives this text whatever order the fields
    // were written in.
    EXPECT_EQ(
        lines[0].dump(),
        R"({"kind":"report","name":"user_level","parameters":"level=2","time":"2025-03-14 09:26:53.589"})");
    EXPECT_EQ(lines[1]["time"], "2025-03-14 09:26:54.589");
    EXPECT_EQ(lines[1]["kind"], "design");
    EXPECT_EQ(lines[2]["kind"], "attribution");
    EXPECT_EQ(lines[2]["name"], "Level5");
    EXPECT_EQ(lines[3]["parameters"], "");
}

TEST(ReportFileTest, AFolderThatCannotBeWrittenLosesTheReportsNotTheGame) {
    // Must exist before the ReportFile, whose constructor already logs the failure.
    testing_support::LogCapture log;
    platform::ManualClock clock(platform::DateTime(2025, 1, 1));
    platform::ReportFile reports("/nonexistent/folder", clock);
    EXPECT_FALSE(reports.IsOpen());
    EXPECT_TRUE(log.Mentions("reports are not kept"));
    // Nothing to expect afterwards: the call only has to return without throwing.
    reports.EventReport("user_level", "level=2");
}

TEST(ReportFileTest, AFullFileMovesAsideSoTheReportsStayBounded) {
    testing_support::TempFolder folder;
    platform::ManualClock clock(platform::DateTime(2025, 1, 1));
    {
        // A line takes a little over 90 bytes, so eleven come to about 1000 against a limit of
        // 300, and the file has to move aside more than once.
        platform::ReportFile reports(folder.path(), clock, 300);
        for (int i = 0; i < 11; ++i) reports.EventReport("user_level", "level=" + std::to_string(i));
    }
    const std::filesystem::path now = folder.path() / "reports.jsonl",
                                before = folder.path() / "reports.jsonl.1";
    ASSERT_TRUE(std::filesystem::exists(before));
    EXPECT_LE(std::filesystem::file_size(now), 300u);
    // Allows one line beyond the limit, yet two files' worth, over 500 bytes, would fail.
    EXPECT_LE(std::filesystem::file_size(before), 400u) << "only the one before is kept";
    // Stops here if empty, since back() on an empty vector is undefined.
    ASSERT_FALSE(Lines(now).empty());
    EXPECT_EQ(Lines(now).back()["parameters"], "level=10") << "the newest reports at hand";
    EXPECT_FALSE(Lines(before).empty());
}

}  // namespace
