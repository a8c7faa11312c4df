/*
 * Moves the game's state between the scene and the area's save file. On waking it makes a fresh
 * record, then Load swaps in the one from the file and applies it to the scene; Save captures the
 * scene into the record before writing it. With the test panel present the files are left alone,
 * but loading still counts as done.
 */
#include "game/persistence/data_controller.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/debug/brisko_test.h"
#include "game/infra/device.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/race_controller.h"
#include "platform/clock.h"

namespace game {
namespace {

constexpr double kRacerRejoinSeconds = 0.125;

void CheckFits(const GameData& record) {
    record.CheckFitsScene();
}

// Null when there is no parking controller, no such spot or no car on it, so callers need one
// test.
Car* CarOnSpot(std::int32_t spotId) {
    const ParkingController* parking = ParkingController::Instance;
    ParkingSpot* spot = parking ? parking->GetParkingSpotById(spotId) : nullptr;
    return spot ? spot->CurrCar() : nullptr;
}

bool TrackHasRacePoints() {
    return RaceController::Instance && RaceController::Instance->GetRacePointCount() > 0;
}

}  // namespace

bool DataController::FilesOff() {
    return BriskoTest::Present();
}

void DataController::OnAwake() {
    if (FilesOff()) {
        doneLoading = true;
        return;
    }
    file_ = std::make_unique<GameDataFile>(SaveFolder::OfDevice(), filenameSuffix, Device::Preferences());
    // This fresh record stays in use when the file yields none; without a record Save would refuse
    // to write.
    data.emplace();
    data->time = Device::Clock().Now();
    Load();
}

void DataController::Load() {
    if (!FilesOff() && file_) {
        std::optional<GameData> loaded = file_->Load(CheckFits);
        // Asks about the read just made. Only Unreadable clears the flag; a read that yields no
        // record for another outcome leaves it true.
        fileTrusted_ = file_->LastLoadOutcome() != SaveFile::Outcome::Unreadable;
        if (loaded) {
            data = std::move(loaded);
            try {
                // An exception from here is logged and goes no further, so doneLoading is still
                // set below.
                data->LoadAllData(*this);
            } catch (const std::exception& error) {
                engine::Log::Error(std::string("Error loading save file!: ") + error.what());
            }
        }
    }
    doneLoading = true;
}

bool DataController::Save() {
    if (FilesOff() || !file_ || !data) return false;
    try {
        // Captured before the file is touched: if this throws, nothing is written.
        data->SetAllData();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error writing save file!: ") + error.what());
        return false;
    }
    if (!file_->Save(*data)) return false;
    // The file now holds the game on screen, so LoadOnlyTime may read it again.
    fileTrusted_ = true;
    return true;
}

void DataController::LoadOnlyTime() {
    if (FilesOff() || !file_) return;
    file_->CheckFirstLaunch();
    if (!fileTrusted_) return;
    std::optional<GameData> loaded = file_->Load(CheckFits);
    if (!loaded) return;
    // Replaced only after a successful read; otherwise the record in memory stays.
    data = std::move(loaded);
    data->LoadOnlyTime();
}

engine::Routine DataController::DelayRacing(std::int32_t spotId) {
    if (Car* car = CarOnSpot(spotId); car && TrackHasRacePoints())
        car->randomWaypoint =
            engine::Random::Shared().Range(0, RaceController::Instance->GetRacePointCount() - 1);
    co_await engine::Seconds(kRacerRejoinSeconds);
    // The spot is looked up afresh because during the wait its car may have gone, changed or
    // started racing.
    if (Car* car = CarOnSpot(spotId); car && !car->IsRacing() && TrackHasRacePoints())
        car->HandleRaceStart(true);
    // Comes after the race start, so a car being sent off is not briefly missing from both the
    // track and this list. It also runs when the car is gone.
    std::erase(rejoiningRacers, spotId);
}

void DataController::PrestigeEarningsCheck() {
    if (data) data->PrestigeEarningsCheck();
}

}  // namespace game
