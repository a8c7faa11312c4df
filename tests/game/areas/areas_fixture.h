#pragma once
// The game as it starts, on two small test areas ("Main" and "A2_Main", the play field's test area
// twice): the splash, the area manager's scene, then the first area; a manual clock and a data
// folder of its own. A test can start it again on the same folder, as a relaunch does.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/loop/headless_loop.h"
#include "engine/scene/world.h"
#include "game/infra/device.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "scenes/area_data.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace game {
class GameController;
class LevelManager;
}  // namespace game

namespace areas_test {

// The two test areas; the second opens at car level `unlockCarLevel` of the first.
std::vector<scenes::AreaData> TestAreas(int unlockCarLevel = 14);

class AreasTest : public ::testing::Test {
  protected:
    AreasTest();
    ~AreasTest() override;

    // (Again) from the files in the data folder, through the start-up scenes into the first area.
    void Launch(std::vector<scenes::AreaData> areas = TestAreas());
    // The app closes: to the background, then the quit notice.
    void Close();
    void Frames(int n) { loop->Frames(n); }
    void Seconds(double s) { loop->Seconds(s); }
    // Until the switch under way has brought the new area and its loading screen has gone.
    void FinishSwitch();

    game::LevelManager& Manager() const;
    game::GameController& Controller() const;
    // The first area's car levels up to `level`, the last reached as in play (its popups closed).
    void ReachCarLevel(int level);
    // A car of `level` on `spot`, racing when `race`.
    void PlaceCar(int spot, int level, bool race = false);

    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    platform::ManualClock clock{platform::DateTime(2026, 6, 1, 10, 0, 0)};
    std::unique_ptr<platform::Preferences> preferences;
    std::unique_ptr<game::Device::Scope> device;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::HeadlessLoop> loop;
};

}  // namespace areas_test
