// Putting a save record back into the game as its scene starts.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/infra/device.h"
#include "game/persistence/data_controller.h"
#include "game/persistence/game_data.h"
#include "game/persistence/json_date_time.h"
#include "game/persistence/save_file_error.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/race_controller.h"
#include "game/playfield/track_limit_indicator.h"
#include "game/ui/upgrade_car_popup.h"
#include "platform/clock.h"

namespace game {
namespace {

// No more restored cars than the track has places go back onto it.
constexpr std::int32_t kMaxRestoredRacers = 10;
constexpr float kMaxHypermodeSeconds = 300;
constexpr float kMaxFreeSpinCooldown = 14400;

bool Open(const ParkingSpot& spot) {
    return spot.gameObject().activeSelf();
}

// Spots open in order, so opening the next closed spot until this one is open gives back the open
// run the save had, whatever number of spots the area opens at the start.
void OpenSpot(ParkingController& parking, ParkingSpot& spot) {
    while (!Open(spot)) {
        ParkingSpot* next = parking.GetFirstInactiveSpot();
        if (!next) return;
        parking.UnlockParkingSpot();
        if (!Open(*next)) return;  // the grid would not open it
    }
}

void LoadParkingSpots(GameData& data, DataController& store) {
    ParkingController* parking = ParkingController::Instance;
    GameController* gc = GameController::Instance;
    if (!parking || !gc) return;
    for (std::size_t i = 0; i < data.parkingSpotsData.size(); ++i) {
        const GameData::ParkingSpotData entry = data.parkingSpotsData[i];
        if (!entry.isActive) continue;
        ParkingSpot* spot = parking->GetParkingSpotById(entry.spotId);
        if (!spot) continue;
        OpenSpot(*parking, *spot);
        if (!entry.hasCar) continue;
        Car* car = gc->SpawnNewCarFromLoad(spot, entry.carData.carLevel);
        if (!car) continue;
        if (entry.carData.isRacing) {
            car->isRacingOnLoad = true;
            if (data.raceCounter < kMaxRestoredRacers) {
                store.racerIDs.push_back(entry.spotId);
                store.rejoiningRacers.push_back(entry.spotId);
                ++data.raceCounter;
                store.StartCoroutine(store.DelayRacing(entry.spotId));
            }
        }
        if (entry.carData.isWrapped) car->EnableAsCrate();
    }
    data.raceCounter = 0;
}

// Every per-level list is as long as the catalogue: a save from a shorter one gets zeros for the new
// levels, and counters for levels the catalogue no longer has are dropped.
void FitToCatalogue(std::vector<std::int32_t>& list, std::size_t levels, const char* name) {
    if (list.size() > levels) {
        engine::Log::Warning(std::string("Save record: ") + name + " has " + std::to_string(list.size()) +
                             " entries for " + std::to_string(levels) + " car levels; the rest are dropped");
        list.resize(levels);
    }
    list.resize(levels, 0);
}

void LoadGeneral(GameData& data, GameController& gc) {
    if (data.currentCurrencyVal == 0) data.currentCurrencyVal = data.currentCurrency;
    if (data.lifetimeEarningsVal == 0) data.lifetimeEarningsVal = data.lifetimeEarnings;
    gc.SetWatchedTutorial(data.watchedTutorial);
    Value balance(data.currentCurrencyVal, data.currentCurrencyExp);
    balance.Regenerate();
    gc.SetCurrCurrency(balance);
    gc.SetCurrLevel(data.currentLevel);
    gc.SetCurrExp(data.currentExperience);
    gc.SetCarsOwned(data.currentCarsOwned);
    if (RaceController* race = RaceController::Instance) race->SetMaxCarsOnTrack(data.maxCarsOnTrack);
    gc.SetCarsPurchased(data.carsPurchased);
    Value lifetime(data.lifetimeEarningsVal, data.lifetimeEarningsExp);
    lifetime.Regenerate();
    gc.SetLifetimeEarnings(lifetime);

    const std::size_t levels = gc.carsBought.size();
    // A list with a count for every level of the catalogue was written by this game: its zeros are
    // levels never bought (a new area's gift cars are no purchases), not missing counts.
    const bool countsEveryLevel = data.carsBought.size() == levels;
    FitToCatalogue(data.carsBought, levels, "carsBought");
    FitToCatalogue(data.discountCars, gc.carDiscountCounter.size(), "discountCars");
    // A save without purchase counts spreads the cars owned over the lower levels, so prices do not
    // start again from the bottom.
    if (!countsEveryLevel && !data.carsBought.empty() && data.carsBought[0] == 0) {
        const std::int32_t a = data.highestCarLevel - 3;
        if (a < 1) {
            data.carsBought[0] = data.currentCarsOwned;
        } else {
            for (std::int32_t i = 0; i < a && i < static_cast<std::int32_t>(levels); ++i)
                data.carsBought[static_cast<std::size_t>(i)] = data.currentCarsOwned / a;
        }
    }
    gc.carDiscountCounter.assign(data.discountCars.begin(), data.discountCars.end());
    gc.carsBought.assign(data.carsBought.begin(), data.carsBought.end());

    if (UpgradeCarPopup* popup = UpgradeCarPopup::Instance) popup->SetUpgradesShown(data.upgradesShown);
    if (TrackLimitIndicator* indicator = TrackLimitIndicator::Instance) indicator->InitArrows();

    const platform::DateTime now = Device::Clock().Now();
    const platform::DateTime prev = JsonDateTime::MomentOf(data.timeString, now);
    data.time = now;
    const double elapsed = now.SecondsSince(prev);
    TQ_AdController* boosts = TQ_AdController::Instance;
    if (boosts) {
        boosts->SetCurrHypermodeDuration(
            static_cast<float>(std::clamp(static_cast<double>(data.hypermodeDurationLeft) - elapsed, 0.0,
                                          static_cast<double>(kMaxHypermodeSeconds))));
    }
    gc.SetFreeSpinCooldown(static_cast<float>(std::clamp(static_cast<double>(data.freeSpinCooldown) - elapsed,
                                                         0.0, static_cast<double>(kMaxFreeSpinCooldown))));
    gc.SetPrevTime(prev);
    for (std::int32_t level = 0; level <= data.highestCarLevel; ++level) gc.UnlockCar(level, false);
    // The time away is added by the time-only restore that follows on the controller's first frame.
    if (boosts) boosts->SetCurrFreeCarCooldown(data.freeCarAdCooldown);

    gc.areaUnlocked = data.areaUnlocked;
    gc.SetIs10Discount(data.is10Discount);
    gc.SetIs20Discount(data.is20Discount);
    gc.SetIs50Discount(data.is50Discount);
    gc.SetIsVIPDiscount(data.isVIPDiscount);
    gc.SetIsVip(data.isVip);
    if (!data.VIPDiscountTimeString.empty())
        gc.SetVIPDiscountTime(JsonDateTime::MomentOf(data.VIPDiscountTimeString, now));
}

}  // namespace

void GameData::LoadAllData(DataController& store) {
    LoadParkingSpots(*this, store);
    if (GameController* gc = GameController::Instance) LoadGeneral(*this, *gc);
}

void GameData::CheckFitsScene() const {
    if (const GameController* gc = GameController::Instance) {
        const int levels = gc->LevelCount();
        const int specials = static_cast<int>(gc->sp_isoSprites.size());
        if (highestCarLevel >= levels) {
            throw SaveFileError("the highest car level " + std::to_string(highestCarLevel) + " is past the " +
                                std::to_string(levels) + " levels of the catalogue");
        }
        for (std::size_t i = 0; i < parkingSpotsData.size(); ++i) {
            const ParkingSpotData& entry = parkingSpotsData[i];
            const std::int32_t level = entry.carData.carLevel;
            if (entry.isActive && entry.hasCar && (level >= levels || level < -specials)) {
                throw SaveFileError("the car on parking spot " + std::to_string(entry.spotId) +
                                    " has level " + std::to_string(level) +
                                    ", which the catalogue does not have");
            }
        }
    }
    if (const ParkingController* parking = ParkingController::Instance) {
        const auto spots = static_cast<std::int32_t>(parking->parkingSpots.size());
        for (const ParkingSpotData& entry : parkingSpotsData) {
            if (entry.isActive && entry.spotId >= spots) {
                throw SaveFileError("the open parking spot " + std::to_string(entry.spotId) +
                                    " is not on the grid of " + std::to_string(spots) + " spots");
            }
        }
    }
}

}  // namespace game
