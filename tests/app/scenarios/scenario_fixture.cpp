#include "scenario_fixture.h"

#include "engine/core/random.h"
#include "scenes/area_scene.h"

namespace scenario {

ScenarioTest::ScenarioTest() {
    preferences = std::make_unique<platform::Preferences>(folder.path());
    device =
        std::make_unique<game::Device::Scope>(game::DeviceServices{preferences.get(), &clock, folder.path()});
    engine::Random::Shared().Seed(7);
}

ScenarioTest::~ScenarioTest() {
    commands.reset();
    session.reset();
    world.reset();
}

void ScenarioTest::StartArea(const scenes::AreaData& area) {
    world = std::make_unique<engine::World>();
    scenes::RegisterGameScenes(*world, area);
    world->LoadScene(0);
    session = std::make_unique<app::AutomationSession>(*world, clock);
    commands = std::make_unique<app::GameCommands>(*session);
    Run("frames 2");
}

void ScenarioTest::Start() {
    scenes::AreaLoadResult shipped = scenes::LoadAreaFile(scenes::AssetsFolder() / "areas" / "main.json");
    EXPECT_TRUE(shipped.problems.empty()) << shipped.problems.front();
    StartArea(shipped.area);
}

app::CommandResult ScenarioTest::Run(const std::string& line, bool mayFail) {
    app::CommandResult result = session->Execute(line);
    if (!mayFail) {
        EXPECT_FALSE(result.error) << line << " -> " << result.text;
    }
    return result;
}

nlohmann::json ScenarioTest::State() {
    return nlohmann::json::parse(commands->StateJson());
}

}  // namespace scenario
