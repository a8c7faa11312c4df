/*
 * Builds a small test area, loads it through the game's scene builder into a headless world, and
 * offers the player's actions as calls on that world. Construction installs the device services,
 * audio and screen first, then loads the scene, collects pointers to its parts and runs two
 * frames. Reload repeats only the load, the collecting and the two frames. The action helpers send
 * pointer events through the driver and advance the shared loop, so every other car and popup
 * moves on while they wait.
 */
#include "support/playfield_fixture.h"

#include <cmath>

#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/advertising.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/parking_spots_grid.h"
#include "game/playfield/race_controller.h"
#include "game/playfield/track_limit_indicator.h"
#include "game/rewards/fan_pai_popup_controller.h"
#include "game/ui/information_popup_controller.h"
#include "game/ui/shop_popup_controller.h"
#include "game/ui/tutorial_controller.h"
#include "game/ui/unlock_popup_controller.h"
#include "game/ui/upgrade_car_popup.h"
#include "game/ui/video_free_popup_controller.h"
#include "scenes/area_scene.h"

namespace testing_support {

namespace {

using engine::Vec2;

// With the radii below, the ellipse spans x from -2 to 2 and y from 0.6 to 3.0.
constexpr Vec2 kTrackCentre{0, 1.8f};
constexpr Vec2 kTrackRadii{2.0f, 1.2f};

// A highlight without a sprite counts as fully hidden.
float AlphaOf(const engine::GameObject& highlight) {
    auto* sprite = highlight.GetComponent<engine::SpriteRenderer>();
    return sprite ? sprite->color().a : 0.0f;
}

}  // namespace

// Starts from the default area and replaces only the parts a test depends on, so anything not set
// here keeps its default value.
scenes::AreaData TestArea(const PlayfieldOptions& options) {
    scenes::AreaData area = scenes::DefaultArea();
    area.cameraSize = 5;
    area.cars.clear();
    for (size_t level = 0; level < options.lapTimes.size(); ++level) {
        scenes::CarLevelData car;
        // Level 0 costs 100, level 1 500 and level 3 12500.
        car.startPrice = 100 * std::pow(5.0, static_cast<double>(level));
        car.lapSeconds = options.lapTimes[level];
        // Dividing by the level count keeps the shade below 1 and each level's colour distinct:
        // level 2 of 8 gives 0.25, so red 0.25 and green 0.75. An empty lap time list never
        // reaches this division.
        float shade = static_cast<float>(level) / static_cast<float>(options.lapTimes.size());
        car.color = {shade, 1 - shade, 0.5f, 1};
        car.isoSprite = "car_iso_" + std::to_string(level);
        car.topSprite = "car_top_" + std::to_string(level);
        area.cars.push_back(car);
    }
    area.specialCars.clear();
    for (int k = 0; k < options.specialCars; ++k)
        area.specialCars.push_back(
            {"special_iso_" + std::to_string(k), "special_top_" + std::to_string(k), 2});

    area.parking.rows = Playfield::kRows;
    area.parking.spotsPerRow = Playfield::kSpotsPerRow;
    area.parking.unlockedAtStart = 4;
    area.parking.top = -0.2f;

    scenes::TrackData& track = area.track;
    track.racePoints.clear();
    for (int k = 0; k < Playfield::kRacePoints; ++k) {
        // Point 0 is at -90 degrees, the bottom (0, 0.6); point 2 is at the right (2, 1.8) and
        // point 4 at the top (0, 3.0). The order of the points sets the driving direction.
        float angle = (-90.0f + 45.0f * static_cast<float>(k)) * engine::kDegToRad;
        track.racePoints.push_back({kTrackCentre.x + kTrackRadii.x * std::cos(angle),
                                    kTrackCentre.y + kTrackRadii.y * std::sin(angle)});
    }
    // This is 1.8 - 1.2 = 0.6. The start line lies there, and the offset of 1.2 in its data brings
    // the drop zone back up to the track's centre.
    float bottom = kTrackCentre.y - kTrackRadii.y;
    // The drop zone of the start line is the whole infield, as in the game.
    track.start = {{0, bottom}, {0.8f, 0.3f}, {3.2f, 2.4f}, {0, kTrackRadii.y}, "start_line"};
    track.finish = {{0.8f, bottom + 0.08f}, {0.8f, 0.22f}, {}, {}, "finish_line"};
    track.gauge.position = {2.55f, kTrackCentre.y};
    if (!options.randomRewards) {
        // The wait is set far beyond a test's run, and the maximum stays one above the minimum so
        // that the range is neither empty nor reversed.
        area.rewards.minTime = 1'000'000'000;
        area.rewards.maxTime = area.rewards.minTime + 1;
        area.rewards.crateSpawnFrequency = 0;
        area.rewards.chest = {{}, {}, {}};
    }
    return area;
}

// The options are copied into the second argument, not moved: the arguments are evaluated in no
// fixed order, so a move could empty them before TestArea reads them.
Playfield::Playfield(PlayfieldOptions options_) : Playfield(TestArea(options_), options_) {}

// Members are initialised in the order the class declares them: the folder before the preferences
// stored in it, and both services before the scope that gets raw pointers to them. The world is
// declared later, so it is destroyed while the services still exist.
Playfield::Playfield(scenes::AreaData area, PlayfieldOptions options_)
    : options(std::move(options_)),
      preferences_(std::make_unique<platform::Preferences>(folder_.path())),
      clock_(std::make_unique<platform::ManualClock>(platform::DateTime(2024, 5, 1, 12))),
      device_(std::make_unique<game::Device::Scope>(
          game::DeviceServices{preferences_.get(), clock_.get(), folder_.path()})),
      area_(std::make_shared<const scenes::AreaData>(std::move(area))) {
    sounds_ = std::make_shared<engine::RecordingAudioBackend>(world);
    world.Service<engine::Sound>().SetBackend(sounds_);
    world.Service<engine::Screen>().SetSize(options.screenWidth, options.screenHeight);
    // Written once per field; Reload does not write them again, so values the game has changed
    // since then stay.
    for (const auto& [key, value] : options.preferences) preferences_->SetInt(key, value);
    // Loaded as the game loads its scenes, keeping what the builders made.
    world.AddScene(area_->scene, [this](engine::World& w) {
        // Runs on each load and overwrites the handles, which is why TakeHandles must follow every
        // LoadScene.
        handles = scenes::BuildAreaScene(w, *area_,
                                         {.skipTutorial = !options.tutorial, .testPanel = options.testPanel});
    });
    world.LoadScene(0);
    TakeHandles();
}

// The public pointers are refreshed and beforeFirstFrame runs again. A test must fetch cars and
// other objects it kept from before the reload anew.
void Playfield::Reload() {
    world.LoadScene(0);
    TakeHandles();
}

void Playfield::TakeHandles() {
    // Taken first, because the sell button and the experience target below are reached through it.
    gc = handles.gameController.get();
    parking = handles.parking.get();
    grid = handles.grid.get();
    race = handles.race.get();
    indicator = handles.indicator.get();
    notices = handles.notice.get();
    camera = handles.camera.get();
    sellButton = gc->sellButton.get();
    startLine = handles.startLine.get();
    finishLine = handles.finishLine.get();
    expTarget = gc->expParticleTarget.get();
    sdk = handles.Find<game::SDKManager>();
    ad = handles.Find<game::Ad>();
    boosts = handles.Find<game::TQ_AdController>();
    shop = handles.Find<game::ShopPopupController>();
    unlockPopup = handles.Find<game::UnlockPopupController>();
    upgradePopup = handles.Find<game::UpgradeCarPopup>();
    videoFreePopup = handles.Find<game::VideoFreePopupController>();
    // Called after all the pointers are set, so the callback can use them, and before the first
    // frame, so the scene starts with what it changed.
    if (options.beforeFirstFrame) options.beforeFirstFrame(*this);
    loop.Frames(2);  // starts everything and lets the layout settle
}

Playfield::~Playfield() = default;

// ---- the field ----

game::ParkingSpot* Playfield::Spot(int index) const {
    return parking->GetParkingSpotById(index);
}

engine::GameObject* Playfield::Row(int index) const {
    // An index out of range throws; a negative one turns into a huge unsigned number and throws
    // too.
    return grid->parkingSpotRows.at(static_cast<size_t>(index)).get();
}

engine::GameObject* Playfield::Hover(int spot) const {
    // Relies on the order of the spot's children; a change of that order in the scene builder must
    // be matched here and in Marker.
    return &Spot(spot)->transform().GetChild(0)->gameObject();
}

engine::GameObject* Playfield::Marker(int spot) const {
    return &Spot(spot)->transform().GetChild(1)->gameObject();
}

float Playfield::MarkerAlpha(int spot) const {
    return AlphaOf(*Marker(spot));
}

float Playfield::HoverAlpha(int spot) const {
    return AlphaOf(*Hover(spot));
}

engine::GameObject* Playfield::RecallButton(int spot) const {
    return Spot(spot)->recallCanvas.get();
}

std::vector<engine::GameObject*> Playfield::Arrows() const {
    std::vector<engine::GameObject*> arrows;
    for (const auto& arrow : indicator->arrows) arrows.push_back(&arrow->gameObject());
    return arrows;
}

// ---- cars ----

game::Car* Playfield::PlaceCar(int index, int level) {
    // Takes the loader's path, so there is no price to cover first, and runs no frame itself.
    return gc->SpawnNewCarFromLoad(Spot(index), level);
}

game::Car* Playfield::BuyCar(int level) {
    game::Value price = gc->GetShopCarPrice(level, false);
    // Adds the whole price, not just the shortfall: with 30 in hand and a price of 100 the balance
    // becomes 130.
    if (gc->SpendableCurrency() < price) gc->SetCurrCurrency(gc->CurrCurrency() + price);
    return gc->SpawnNewCar(level, false, false, true);
}

void Playfield::Settle(double seconds) {
    loop.Seconds(seconds);
}

bool Playfield::DragCarTo(const game::Car& car, const engine::GameObject& onto, int frames) {
    return driver.Drag(car.gameObject(), onto.transform().position(), frames);
}

bool Playfield::DragCarTo(const game::Car& car, engine::Vec3 point, int frames) {
    return driver.Drag(car.gameObject(), point, frames);
}

// Returns false when the drag fails, when the car is not racing within 600 frames, or when it has
// left the race again by the final check.
bool Playfield::SendToTrack(const game::Car& car) {
    if (!DragCarTo(car, *startLine)) return false;
    for (int frame = 0; frame < 600 && !race->CheckIfActiveRacer(&car); ++frame) loop.Frames(1);
    loop.Frames(1);  // the first lap movement is made on the racer's next frame
    return race->CheckIfActiveRacer(&car);
}

// ---- the tutorial ----

game::TutorialController& Playfield::ShowTutorialAt(game::TutorialStage stage) {
    game::TutorialController* tutorial = handles.Find<game::TutorialController>();
    // Disabled before its object is activated, so that the controller's own updates cannot move
    // the stage on from the one set here. The scene must contain a tutorial controller.
    tutorial->SetEnabled(false);
    tutorial->tutStage = stage;
    tutorial->gameObject().SetActive(true);
    return *tutorial;
}

// ---- what the player sees and hears ----

void Playfield::CloseAnnouncement() {
    // With nothing to close, no time passes. Otherwise the loop advances at least 0.6 seconds,
    // which matters to a test that counts laps or earnings.
    if (!unlockPopup || !unlockPopup->IsOpen()) return;
    loop.Seconds(0.3);  // it comes in
    Tap(*unlockPopup->closeButton.get());
    loop.Seconds(0.3);  // and goes
}

// The first tap on the card starts the turn and the second takes the car. The result is also -1 if
// the popup is still open after the second tap. The card must be a valid index into cardButtons.
int Playfield::OpenCrate(const game::Car& crate, int card) {
    game::FanPaiPopupController* flip = game::FanPaiPopupController::Instance;
    if (!Tap(crate.gameObject()) || !flip || !flip->isOpen) return -1;
    engine::GameObject* picked = flip->cardButtons[static_cast<std::size_t>(card)].get();
    loop.Seconds(0.3);  // it comes in
    Tap(*picked);
    // Ends as soon as the cards stop turning, or after 300 frames, so a flip that never finishes
    // cannot hang the test.
    for (int frame = 0; frame < 5 * 60 && flip->isFanPaiing; ++frame) loop.Frames(1);
    // Read before the second tap, which takes the car and closes the popup.
    const int level = flip->NormalCarLevel;
    Tap(*picked);
    return flip->isOpen ? -1 : level;
}

std::string Playfield::Notice() const {
    // A missing popup and a missing label both give an empty string, so tests can compare the
    // result directly.
    return notices && notices->notificationText ? notices->notificationText->text() : std::string();
}

int Playfield::SoundCount(const std::string& name) const {
    // The recorder is made once in the constructor and Reload does not replace it.
    return sounds_->Count(name);
}

}  // namespace testing_support
