// Short simulations of the real game: the same seed plays the same game, the CSV has a row per
// minute, the recorded script replays to the same figures through `carmerge headless`, and the
// idle and ads strategies leave and watch as they should.
#include "app/simulator/simulation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/headless_runner.h"
#include "app/simulator/csv_writer.h"
#include "app/simulator/game_view.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace app::simulator {
namespace {

class SimulationTest : public ::testing::Test {
  protected:
    // A fresh data folder for each game.
    SimulationResult Play(SimulationSetup setup) {
        // A new folder for every call keeps a second game from finding what the first one saved.
        // The folders stay in the fixture until the test ends; setup is a copy, so the caller's
        // dataDir is untouched.
        folders_.emplace_back(std::make_unique<testing_support::TempFolder>());
        setup.dataDir = folders_.back()->path().string();
        std::ostringstream err;
        std::optional<SimulationResult> result = Simulate(setup, err);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this method
        // has one to return. After a failure the caller goes on with an empty result, so tests
        // check the number of rows before indexing them.
        EXPECT_TRUE(result) << err.str();
        return result ? *result : SimulationResult{};
    }

    // Splits on every comma with no regard for quotes, which suits a file of plain numbers. An
    // empty cell in the middle of a row is kept, but one at the very end is dropped, leaving the
    // row one cell short.
    static std::vector<std::vector<std::string>> Cells(const std::string& csv) {
        std::vector<std::vector<std::string>> rows;
        std::istringstream lines(csv);
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> cells;
            std::istringstream fields(line);
            for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
            rows.push_back(cells);
        }
        return rows;
    }

    testing_support::LogCapture log_;
    std::vector<std::unique_ptr<testing_support::TempFolder>> folders_;
};

// Converts minutes to the hours that the setup takes: 3 minutes become 0.05. The seed is fixed at
// 5, and the replay test has to name the same seed in its options.
SimulationSetup Minutes(double minutes, Strategy strategy = Strategy::Greedy) {
    SimulationSetup setup;
    setup.seed = 5;
    setup.strategy = strategy;
    setup.hours = minutes / 60;
    setup.recordScript = true;
    return setup;
}

TEST_F(SimulationTest, TheSameSeedPlaysTheSameGameWithARowForEveryMinute) {
    const SimulationResult first = Play(Minutes(3));
    const SimulationResult second = Play(Minutes(3));
    const std::string csv = CsvText(first.record.rows);
    // Comparing the CSV text covers every column at once, as it is written out.
    EXPECT_EQ(csv, CsvText(second.record.rows));
    EXPECT_EQ(first.script, second.script);

    const auto rows = Cells(csv);
    ASSERT_EQ(rows.size(), 5u) << "the header and minutes 0 to 3";
    EXPECT_EQ(rows[0], (std::vector<std::string>{"minute", "balance", "pending", "incomePerSecond", "level",
                                                 "highestCarLevel", "carsOwned", "racers", "away"}));
    // Starts after the header, so the row at index i holds minute i - 1.
    for (size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 9u) << csv;
        EXPECT_EQ(rows[i][0], std::to_string(i - 1));
        // The allowed characters leave out "e" and "+", so a large balance written as 1e+06 fails
        // here, and so would "inf" or "nan".
        for (const std::string& cell : rows[i])
            EXPECT_EQ(cell.find_first_not_of("-0123456789."), std::string::npos)
                << "plain decimals: " << cell;
        EXPECT_EQ(rows[i][8], "0");
    }
    // Index 1 is minute 0 and index 4 is minute 3; the second index follows the header checked
    // above, so 1 is balance, 3 is incomePerSecond and 5 is highestCarLevel.
    EXPECT_EQ(rows[1][1], "1000") << "a new game's balance";
    EXPECT_GT(std::stoi(rows[4][5]), 3) << "three minutes of merging get past car level 4";
    EXPECT_GT(std::stod(rows[4][3]), 0) << "cars race";
    EXPECT_GT(first.record.activeEarnings, 0);
    EXPECT_EQ(first.record.refusedCommands, 0);
    EXPECT_NEAR(first.record.playedSeconds, 180, 0.5);
}

// Plays a game, feeds its recorded script to RunHeadless with the same seed, and compares the
// state lines that come back with the minute rows of the first game.
TEST_F(SimulationTest, TheRecordedScriptReplaysToTheSameStateAtEveryMinute) {
    const SimulationResult played = Play(Minutes(2));
    testing_support::TempFolder files;
    const std::string script = (files.path() / "game.txt").string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // RunHeadless opens the file.
    std::ofstream(script) << played.script;
    Options options;
    options.mode = Mode::Headless;
    // Must equal the seed set in Minutes, or the replay would be a different game.
    options.seed = 5;
    options.scriptFile = script;
    // A folder apart from the one Play used, so the replay starts from a new game and not from the
    // played one's save.
    options.dataDir = (files.path() / "data").string();
    options.ads = "demo";
    options.network = "online";
    // The commands come from the script file, so standard input is left empty.
    std::istringstream none;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunHeadless(options, none, out, err), 0) << err.str();

    std::vector<nlohmann::json> states;
    std::istringstream answers(out.str());
    for (std::string line; std::getline(answers, line);) {
        // rfind with position 0 looks only at the start of the line, so this is a "starts with"
        // test. The same form picks out the state lines below; other answers are passed over.
        EXPECT_EQ(line.rfind("error:", 0), std::string::npos) << line;
        if (line.rfind("{\"scene\"", 0) == 0) states.push_back(nlohmann::json::parse(line));
    }
    const std::vector<MinuteRow>& rows = played.record.rows;
    // The script asks for the state once per minute row, so the two lists pair up by index: 2
    // minutes give 3 of each. The loop indexes states by row, so a mismatch has to stop the test
    // here.
    ASSERT_EQ(states.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const nlohmann::json& balance = states[i]["balance"];
        // The state carries the balance in two parts, which AmountOf joins into the single number
        // that the row holds.
        EXPECT_DOUBLE_EQ(AmountOf(balance["m"], balance["e"]), rows[i].balance) << "minute " << i;
        EXPECT_EQ(states[i]["highestCarLevel"], rows[i].highestCarLevel) << "minute " << i;
        EXPECT_EQ(states[i]["carsOwned"], rows[i].carsOwned) << "minute " << i;
    }
}

TEST_F(SimulationTest, TheIdlePlayerLeavesAndTheBalanceStandsStillWhileAway) {
    SimulationSetup setup = Minutes(6, Strategy::Idle);
    // One round is 60 seconds of play and 120 away. Over 360 seconds the player leaves at 60,
    // returns at 180, leaves at 240 and is away until the end: 120 + 120 seconds away and 60 + 60
    // played, the totals expected below.
    setup.idlePlaySeconds = 60;
    setup.idleAwaySeconds = 120;
    const SimulationResult result = Play(setup);
    const std::vector<MinuteRow>& rows = result.record.rows;
    ASSERT_EQ(rows.size(), 7u);
    // Plays the first minute, leaves for two, plays one (and a moment), leaves to the end and
    // comes back for its last look.
    const bool away[] = {false, false, true, false, false, true, false};
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].away, away[i]) << "minute " << i;
    // Row 1 is taken at 60 seconds, just as the player leaves, and row 2 in the middle of the
    // absence.
    EXPECT_EQ(rows[2].balance, rows[1].balance) << "as it was when the player left";
    EXPECT_GT(rows[1].incomePerSecond, 0) << "the cars were left racing";
    EXPECT_NEAR(result.record.awaySeconds, 240, 1);
    EXPECT_NEAR(result.record.playedSeconds, 120, 1);
    // The script records an absence as a restart with the seconds that passed, here the full
    // idleAwaySeconds.
    EXPECT_NE(result.script.find("restart +120"), std::string::npos) << result.script;
    EXPECT_GT(result.record.idleEarnings, 0) << "the earnings popup of each return";
    EXPECT_NE(result.script.find("tap collect"), std::string::npos) << "and it is collected";
}

TEST_F(SimulationTest, TheAdsPlayerWatchesTheSpeedUpVideos) {
    const SimulationResult result = Play(Minutes(2, Strategy::Ads));
    EXPECT_GE(result.record.videosWatched, 1);
    EXPECT_GT(result.record.speedUpSeconds, 60) << "started, then extended";
    EXPECT_GT(result.record.speedUpEarnings, 0);
    // The same game with the greedy strategy is the control: its zeros show that the videos and
    // the speed-up come from the ads strategy.
    const SimulationResult greedy = Play(Minutes(2));
    EXPECT_EQ(greedy.record.videosWatched, 0);
    EXPECT_EQ(greedy.record.speedUpSeconds, 0);
}

}  // namespace
}  // namespace app::simulator
