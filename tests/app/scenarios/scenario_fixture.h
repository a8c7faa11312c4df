#pragma once
// A real area scene played through the automation protocol, as a tester would: a fresh data
// folder, a manual clock, the game's scenes, and every command of a headless run (restart too).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/automation/protocol_run.h"
#include "platform/clock.h"
#include "scenes/area_data.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace scenario {

class ScenarioTest : public ::testing::Test {
  protected:
    ScenarioTest();
    ~ScenarioTest() override;

    // Starts the game on the given areas (the first is where it begins) and plays through the
    // start-up scenes into the first area and two frames there. Start: the shipped areas.
    void StartAreas(const std::vector<scenes::AreaData>& areas);
    void StartArea(const scenes::AreaData& area);
    void Start();

    // Runs one command; a failing command fails the test unless `mayFail`.
    app::CommandResult Run(const std::string& line, bool mayFail = false);
    nlohmann::json State();
    nlohmann::json Spot(int index) { return State()["spots"][index]; }
    static double Amount(const nlohmann::json& value) {
        return value["m"].get<double>() * std::pow(10.0, value["e"].get<double>());
    }

    app::ProtocolRun& run() { return *run_; }
    app::GameCommands& commands() { return run_->game(); }

    // The game on screen now: a `restart` puts another world in its place.
    engine::World* world = nullptr;
    app::AutomationSession* session = nullptr;

    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    platform::ManualClock clock{platform::DateTime(2026, 12, 23, 12, 0, 0)};
    // The command line of the run: headless, seed 7, the test's own data folder, and a new game
    // that skips the tutorial (it counts as watched). A test may change it before it starts the game.
    app::Options options;

  private:
    std::unique_ptr<app::ProtocolRun> run_;
};

}  // namespace scenario
