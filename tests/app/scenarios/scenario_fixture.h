#pragma once
// A real area scene played through the automation protocol, as a tester would: a fresh data
// folder, a manual clock, the game's scenes, and the session's commands.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/automation/automation_session.h"
#include "app/automation/game_commands.h"
#include "engine/scene/world.h"
#include "game/infra/device.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "scenes/area_data.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace scenario {

class ScenarioTest : public ::testing::Test {
  protected:
    ScenarioTest();
    ~ScenarioTest() override;

    // Builds the world on the given area (the shipped first area when not called) and loads it.
    void StartArea(const scenes::AreaData& area);
    void Start();

    // Runs one command; a failing command fails the test unless `mayFail`.
    app::CommandResult Run(const std::string& line, bool mayFail = false);
    nlohmann::json State();
    nlohmann::json Spot(int index) { return State()["spots"][index]; }
    static double Amount(const nlohmann::json& value) {
        return value["m"].get<double>() * std::pow(10.0, value["e"].get<double>());
    }

    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    platform::ManualClock clock{platform::DateTime(2026, 12, 23, 12, 0, 0)};
    std::unique_ptr<platform::Preferences> preferences;
    std::unique_ptr<game::Device::Scope> device;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<app::AutomationSession> session;
    std::unique_ptr<app::GameCommands> commands;
};

}  // namespace scenario
