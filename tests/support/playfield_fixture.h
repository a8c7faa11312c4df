#pragma once
// The play field the player sees, built by the game's own scene builders on a small test area
// (or on any area a test brings), with the device's services installed and a headless loop.
// Everything a player touches is reached through real pointer events.
//
// The test area (camera at the origin, ten world units high on the 540 x 960 reference screen):
//   a catalogue of eight levels lapping in 3 s, level n starting at 100 x 5^n, and two special cars;
//   the track, an ellipse of eight race points round (0, 1.8) driven anticlockwise from its
//   bottom, with the start line at the bottom and the finish line a little to its right;
//   below it three rows of three spots (spots 0 to 3 open, as a new area starts) from y = -0.2;
//   the HUD as in the game, the sell button at the bottom right;
//   no random rewards (no crates, truck or chest) unless a test asks for them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/input/pointer_driver.h"
#include "engine/loop/headless_loop.h"
#include "engine/scene/world.h"
#include "game/infra/device.h"
#include "game/ui/tutorial_stage.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "scenes/area_data.h"
#include "scenes/scene_context.h"
#include "support/temp_folder.h"

namespace engine {
class GameObject;
}

namespace game {
class Car;
class Ad;
class GameController;
class InformationPopupController;
class SDKManager;
class TQ_AdController;
class ParkingController;
class ShopPopupController;
class UnlockPopupController;
class UpgradeCarPopup;
class VideoFreePopupController;
class ParkingSpot;
class ParkingSpotsGrid;
class RaceController;
class TrackLimitIndicator;
class TutorialController;
}  // namespace game

namespace testing_support {

class Playfield;

struct PlayfieldOptions {
    // The test area's catalogue: lap times per level; its length is the number of levels.
    std::vector<float> lapTimes{3, 3, 3, 3, 3, 3, 3, 3};
    int specialCars = 2;
    // Screen size the camera is fitted to when it is created.
    int screenWidth = 540;
    int screenHeight = 960;
    // A new game here skips the tutorial (it counts as watched) unless a test asks for it.
    bool tutorial = false;
    // Runs once the scene is built, before its first frame (to set what the game would have loaded).
    std::function<void(Playfield&)> beforeFirstFrame;
    // Stored before the scene is built, as a player's earlier runs left them.
    std::vector<std::pair<std::string, int>> preferences;
    // The test panel in the scene (test mode), as --test-panel puts it there.
    bool testPanel = false;
    // The crates, the gold truck and the chest turn up as in the game; otherwise the test area has
    // none, so a test of something else runs as long as it likes on the field it set up.
    bool randomRewards = false;
};

// The small area the play-field tests run on.
scenes::AreaData TestArea(const PlayfieldOptions& options = {});

class Playfield {
  public:
    // The test area's shape.
    static constexpr int kRows = 3;
    static constexpr int kSpotsPerRow = 3;
    static constexpr int kSpots = kRows * kSpotsPerRow;
    static constexpr int kRacePoints = 8;

    explicit Playfield(PlayfieldOptions options = {});
    Playfield(scenes::AreaData area, PlayfieldOptions options = {});
    ~Playfield();
    Playfield(const Playfield&) = delete;
    Playfield& operator=(const Playfield&) = delete;

    const scenes::AreaData& area() const { return *area_; }
    platform::Preferences& preferences() const { return *preferences_; }
    // The scene loaded again, as switching areas or restarting does (the preferences stay).
    void Reload();

    // ---- the field ----
    game::ParkingSpot* Spot(int index) const;
    engine::GameObject* Row(int index) const;
    engine::GameObject* Marker(int spot) const;  // the spot's merge marker (child 1)
    engine::GameObject* Hover(int spot) const;   // the spot's hover highlight (child 0)
    // How far the highlight has faded in: 0 hidden, 1 shown.
    float MarkerAlpha(int spot) const;
    float HoverAlpha(int spot) const;
    bool MarkerShown(int spot) const { return MarkerAlpha(spot) > 0.5f; }
    engine::GameObject* RecallButton(int spot) const;
    std::vector<engine::GameObject*> Arrows() const;

    // ---- cars ----
    // A car of `level` standing on spot `index` at once, as the save loader puts it there.
    game::Car* PlaceCar(int index, int level);
    // A car bought with the buy button's call, paid for (money is added first if needed).
    game::Car* BuyCar(int level);
    // Frames until the parked cars have glided home.
    void Settle(double seconds = 1.5);

    // ---- the player ----
    bool Tap(const engine::GameObject& object) { return driver.Tap(object); }
    bool DragCarTo(const game::Car& car, const engine::GameObject& onto, int frames = 20);
    bool DragCarTo(const game::Car& car, engine::Vec3 point, int frames = 20);
    // Drops the car on the start line and waits until it laps the track (has its lap movement).
    bool SendToTrack(const game::Car& car);
    // Closes the announcement of a new car level as the player does, if one shows.
    void CloseAnnouncement();
    // Opens a crate as the player does: taps it, picks `card` of the card flip, lets both cards
    // turn and takes the picked card's car. The level taken, or -1 when no card flip opened.
    int OpenCrate(const game::Car& crate, int card = 0);

    // ---- the tutorial ----
    // The scene's tutorial on screen at `stage` with its own steps held still, as the actions it
    // refuses see it.
    game::TutorialController& ShowTutorialAt(game::TutorialStage stage);

    // ---- what the player sees and hears ----
    std::string Notice() const;
    int SoundCount(const std::string& name) const;
    engine::RecordingAudioBackend& sounds() const { return *sounds_; }
    // ---- the device ----
    platform::ManualClock& clock() const { return *clock_; }
    const std::filesystem::path& dataFolder() const { return folder_.path(); }

    // ---- held for tests ----
    PlayfieldOptions options;

  private:
    void TakeHandles();
    // A fresh data folder for the preferences, removed after everything else has gone.
    TempFolder folder_;
    std::unique_ptr<platform::Preferences> preferences_;
    std::unique_ptr<platform::ManualClock> clock_;
    std::unique_ptr<game::Device::Scope> device_;
    std::shared_ptr<const scenes::AreaData> area_;

  public:
    engine::World world;
    engine::HeadlessLoop loop{world};
    engine::PointerDriver driver{world, loop};

    // What the scene's builders made.
    scenes::SceneHandles handles;
    game::GameController* gc = nullptr;
    game::ParkingController* parking = nullptr;
    game::ParkingSpotsGrid* grid = nullptr;
    game::RaceController* race = nullptr;
    game::TrackLimitIndicator* indicator = nullptr;
    game::InformationPopupController* notices = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* sellButton = nullptr;
    engine::GameObject* startLine = nullptr;
    engine::GameObject* finishLine = nullptr;
    engine::GameObject* expTarget = nullptr;
    game::SDKManager* sdk = nullptr;  // not started: the field's device is offline
    game::Ad* ad = nullptr;
    game::TQ_AdController* boosts = nullptr;
    game::ShopPopupController* shop = nullptr;
    game::UnlockPopupController* unlockPopup = nullptr;
    game::UpgradeCarPopup* upgradePopup = nullptr;
    game::VideoFreePopupController* videoFreePopup = nullptr;

  private:
    std::shared_ptr<engine::RecordingAudioBackend> sounds_;
};

// A test that starts on a fresh field, settled for a few frames.
class PlayfieldTest : public ::testing::Test {
  protected:
    explicit PlayfieldTest(PlayfieldOptions options = {}) : field(std::move(options)) {}
    Playfield field;
};

}  // namespace testing_support
