#pragma once
// A minimal play field built in code: a game controller with a short catalogue, a parking grid of
// three rows of three spots (spots 0 to 3 unlocked, as a new area starts), a race track of eight
// race points with start and finish lines, the arrow gauge, the sell button, a car template, the
// short notice and a camera. Everything a player touches is reached through real pointer events.
//
// Layout (camera at the origin, ten world units high on the 540 x 960 reference screen):
//   rows of spots at y = 3.2, 2.0 and 0.8, spots at x = -1.2, 0 and 1.2;
//   the sell button at (2.2, 4.3), the start line at (0, -0.6);
//   the track, an ellipse round (0, -3), with the finish line across its left side.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/input/pointer_driver.h"
#include "engine/loop/headless_loop.h"
#include "engine/scene/world.h"
#include "game/infra/device.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace engine {
class GameObject;
}

namespace game {
class Car;
class GameController;
class InformationPopupController;
class ParkingController;
class ParkingSpot;
class ParkingSpotsGrid;
class RaceController;
class TrackLimitIndicator;
}  // namespace game

namespace testing_support {

struct PlayfieldOptions {
    // Catalogue: lap times per level; its length is the number of levels.
    std::vector<float> lapTimes{3, 3, 3, 3, 3, 3, 3, 3};
    int specialCars = 2;
    // Screen size the camera is fitted to when it is created.
    int screenWidth = 540;
    int screenHeight = 960;
};

class Playfield {
  public:
    static constexpr int kRows = 3;
    static constexpr int kSpotsPerRow = 3;
    static constexpr int kSpots = kRows * kSpotsPerRow;
    static constexpr int kRacePoints = 8;

    explicit Playfield(PlayfieldOptions options = {});
    ~Playfield();
    Playfield(const Playfield&) = delete;
    Playfield& operator=(const Playfield&) = delete;

    // ---- the field ----
    game::ParkingSpot* Spot(int index) const;
    engine::GameObject* Row(int index) const;
    engine::GameObject* Marker(int spot) const;  // the spot's merge marker (child 1)
    engine::GameObject* Hover(int spot) const;   // the spot's hover highlight (child 0)
    engine::GameObject* RecallButton(int spot) const;
    bool MarkerShown(int spot) const;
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

    // ---- what the player sees and hears ----
    std::string Notice() const;
    int SoundCount(const std::string& name) const;
    engine::RecordingAudioBackend& sounds() const { return *sounds_; }
    // ---- held for tests ----
    PlayfieldOptions options;

  private:
    // A fresh data folder for the preferences, removed after everything else has gone.
    struct ScratchFolder {
        ScratchFolder();
        ~ScratchFolder();
        std::filesystem::path path;
    };
    ScratchFolder folder_;
    std::unique_ptr<platform::Preferences> preferences_;
    std::unique_ptr<platform::ManualClock> clock_;
    std::unique_ptr<game::Device::Scope> device_;

  public:
    engine::World world;
    engine::HeadlessLoop loop{world};
    engine::PointerDriver driver{world, loop};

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

  private:
    void Build();
    void BuildController();
    void BuildGrid();
    void BuildTrack();
    void BuildIndicator();

    std::shared_ptr<engine::RecordingAudioBackend> sounds_;
    std::vector<engine::GameObject*> rows_;
    std::vector<engine::GameObject*> arrows_;
};

// A test that starts on a fresh field, settled for a few frames.
class PlayfieldTest : public ::testing::Test {
  protected:
    explicit PlayfieldTest(PlayfieldOptions options = {}) : field(std::move(options)) {}
    Playfield field;
};

}  // namespace testing_support
