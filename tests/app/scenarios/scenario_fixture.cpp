#include "scenario_fixture.h"

#include <sstream>

namespace scenario {

ScenarioTest::ScenarioTest() {
    options.mode = app::Mode::Headless;
    options.seed = 7;
    options.dataDir = folder.path().string();
    options.skipTutorial = true;
}

ScenarioTest::~ScenarioTest() {
    run_.reset();
}

void ScenarioTest::StartArea(const scenes::AreaData& area) {
    std::ostringstream err;
    run_ = app::ProtocolRun::Open(options, err, {&clock, area});
    ASSERT_NE(run_, nullptr) << err.str();
    session = &run_->session();
    Run("frames 1");
}

void ScenarioTest::Start() {
    scenes::AreaLoadResult shipped = scenes::LoadAreaFile(scenes::AssetsFolder() / "areas" / "main.json");
    EXPECT_TRUE(shipped.problems.empty()) << shipped.problems.front();
    StartArea(shipped.area);
}

app::CommandResult ScenarioTest::Run(const std::string& line, bool mayFail) {
    app::CommandResult result = session->Execute(line);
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
