/*
 * Runs the whole game on two test areas and lets a test close it and start it again. Launch drops
 * the old loop, world and device, builds new ones on the same folder and clock, and steps frames
 * until the first area is on screen. Saved files and the time advanced thus carry over from one
 * run to the next. Close belongs before a relaunch that should find the state kept, since it sends
 * the closing notices and saves the preferences.
 */
#include "areas_fixture.h"

#include "game/areas/level_manager.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "scenes/area_scene.h"
#include "scenes/start_scenes.h"
#include "support/playfield_fixture.h"

namespace areas_test {

std::vector<scenes::AreaData> TestAreas(int unlockCarLevel) {
    scenes::AreaData main = testing_support::TestArea();
    main.economy.unlockCarLevel = unlockCarLevel;
    main.economy.unlockArea = "postcard_paradise";  // the postcard that opens the second area
    scenes::AreaData second = testing_support::TestArea();
    second.scene = "A2_Main";
    second.filenameSuffix = "A2";
    second.levelSetting.unlocked = false;
    second.levelSetting.loadingScreenColor = {0.8f, 0.5f, 0.2f, 1};
    second.levelSetting.loadingScreenIcon = "area_icon_1";
    second.levelSetting.analyticsName = "A2";
    return {main, second};
}

AreasTest::AreasTest() {
    Launch();
}

AreasTest::~AreasTest() {
    // The game gets its closing notices while the world still lives; then the loop goes before the
    // world it runs on.
    Close();
    loop.reset();
    world.reset();
    device.reset();
}

void AreasTest::Launch(std::vector<scenes::AreaData> areas) {
    loop.reset();
    world.reset();
    // The device holds a plain pointer to the preferences, so it must go before the next line
    // replaces them.
    device.reset();
    preferences = std::make_unique<platform::Preferences>(folder.path());
    device =
        std::make_unique<game::Device::Scope>(game::DeviceServices{preferences.get(), &clock, folder.path()});
    world = std::make_unique<engine::World>();
    loop = std::make_unique<engine::HeadlessLoop>(*world);
    scenes::RegisterGameScenes(*world, areas, {.skipTutorial = true});
    world->LoadScene(0);
    // Ten frames at most: a start-up that hangs fails at the assertion below instead of looping
    // forever.
    for (int frame = 0; frame < 10 && world->activeScene().buildIndex() < scenes::kFirstAreaSceneIndex;
         ++frame)
        Frames(1);
    ASSERT_EQ(world->activeScene().name(), areas.front().scene);
    Frames(2);
}

void AreasTest::Close() {
    if (!world) return;
    world->SendApplicationPause(true);
    world->SendApplicationFocus(false);
    world->SendApplicationQuit();
    preferences->Save();
}

void AreasTest::FinishSwitch() {
    // The frame limit ends the wait even if the switch never finishes.
    for (int frame = 0; frame < 300 && Manager().isLoading; ++frame) Frames(1);
    Seconds(1.5);
}

game::LevelManager& AreasTest::Manager() const {
    return *game::LevelManager::Instance;
}

game::GameController& AreasTest::Controller() const {
    return *game::GameController::Instance;
}

void AreasTest::PlaceCar(int spot, int level, bool race) {
    game::ParkingSpot* place = game::ParkingController::Instance->GetParkingSpotById(spot);
    game::Car* car = Controller().SpawnNewCarFromLoad(place, level);
    if (race) car->HandleRaceStart(true);
}

}  // namespace areas_test
