/*
 * Sets up a headless run with a fixed seed and sends command lines to its session. Start reads the
 * shipped areas and passes them to StartAreas, which opens the run; Run and State work on what
 * that leaves behind, so one of the Start methods has to come first.
 */
#include "scenario_fixture.h"

#include <sstream>

#include "scenes/area_scene.h"

namespace scenario {

ScenarioTest::ScenarioTest() {
    options.mode = app::Mode::Headless;
    options.seed = 7;
    options.dataDir = folder.path().string();
    options.skipTutorial = true;
}

ScenarioTest::~ScenarioTest() {
    // Ends the run while the folder and clock it was opened with still exist.
    run_.reset();
}

void ScenarioTest::StartAreas(const std::vector<scenes::AreaData>& areas) {
    std::ostringstream err;
    run_ = app::ProtocolRun::Open(options, err, {&clock, areas});
    ASSERT_NE(run_, nullptr) << err.str();
    session = &run_->session();
    Run("frames 1");
}

void ScenarioTest::StartArea(const scenes::AreaData& area) {
    StartAreas({area});
}

void ScenarioTest::Start() {
    testing_support::LogCapture loading;
    std::vector<scenes::AreaData> shipped = scenes::LoadShippedAreas();
    EXPECT_EQ(loading.CountAt(engine::LogLevel::Error) + loading.CountAt(engine::LogLevel::Warning), 0)
        << "the shipped area files read without problems";
    StartAreas(shipped);
}

app::CommandResult ScenarioTest::Run(const std::string& line, bool mayFail) {
    app::CommandResult result = session->Execute(line);
    // Read after the command, so that it points at the world a restart has just put in place.
    world = &session->world();
    if (!mayFail) {
        EXPECT_FALSE(result.error) << line << " -> " << result.text;
    }
    return result;
}

nlohmann::json ScenarioTest::State() {
    return nlohmann::json::parse(commands().StateJson());
}

}  // namespace scenario
