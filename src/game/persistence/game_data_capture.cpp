// Taking the live game into the save record, just before it is written.
#include <algorithm>

#include "engine/scene/game_object.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/infra/device.h"
#include "game/persistence/data_controller.h"
#include "game/persistence/game_data.h"
#include "game/persistence/json_date_time.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/race_controller.h"
#include "game/ui/upgrade_car_popup.h"
#include "platform/clock.h"

namespace game {
namespace {

// A moment the time stamp cannot hold (a date-time never set is year 1) is written as no stamp.
std::string StampText(platform::DateTime moment) {
    if (!moment.ToJsonDateTimeValue()) return {};
    return JsonDateTime(moment).ToJsonText();
}

void CaptureGeneral(GameData& data, const GameController& gc) {
    data.time = Device::Clock().Now();
    data.timeString = JsonDateTime(data.time).ToJsonText();
    data.watchedTutorial = gc.WatchedTutorial();
    data.carsPurchased = gc.CarsPurchased();
    // What is still counting up into the display belongs to the balance.
    const Value balance = gc.CurrCurrency() + gc.CurrencyToAdd();
    data.currentCurrencyVal = balance.coreValue;
    data.currentCurrencyExp = balance.coreExponent;
    data.currentLevel = gc.CurrLevel();
    data.currentExperience = gc.CurrExp();
    data.currentCarsOwned = gc.CarsOwned();
    if (const RaceController* race = RaceController::Instance) data.maxCarsOnTrack = race->MaxCarsOnTrack();
    data.highestCarLevel = gc.GetHighestCarLevel();
    data.lifetimeEarningsVal = gc.lifetimeEarnings.coreValue;
    data.lifetimeEarningsExp = gc.lifetimeEarnings.coreExponent;
    data.carsBought.assign(gc.carsBought.begin(), gc.carsBought.end());
    if (const UpgradeCarPopup* popup = UpgradeCarPopup::Instance) data.upgradesShown = popup->UpgradesShown();
    if (const TQ_AdController* boosts = TQ_AdController::Instance) {
        data.hypermodeDurationLeft = boosts->currHypermodeDuration();
        data.freeCarAdCooldown = boosts->CurrFreeCarCooldown();
    }
    data.freeSpinCooldown = gc.FreeSpinCooldown();
    data.discountCars.assign(gc.carDiscountCounter.begin(), gc.carDiscountCounter.end());
    data.areaUnlocked = gc.areaUnlocked;
    data.isVip = gc.isVip;
    data.is10Discount = gc.is10Discount;
    data.is20Discount = gc.is20Discount;
    data.is50Discount = gc.is50Discount;
    data.isVIPDiscount = gc.isVIPDiscount && gc.isVip;
    data.VIPDiscountTimeString = StampText(gc.VIPDiscountTime());
}

// A racer of the last start still waiting to rejoin the track is racing all the same.
bool Racing(const Car& car, std::int32_t spotId) {
    const DataController* store = DataController::Instance;
    return car.IsRacing() || (store && std::find(store->rejoiningRacers.begin(), store->rejoiningRacers.end(),
                                                 spotId) != store->rejoiningRacers.end());
}

void CaptureSpots(GameData& data, const ParkingController& parking) {
    data.parkingSpotsData.clear();
    const std::vector<ParkingSpot*> spots = parking.GetParkingSpots();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        GameData::ParkingSpotData entry;
        entry.spotId = static_cast<std::int32_t>(i);
        if (const ParkingSpot* spot = spots[i]) {
            entry.spotId = spot->ParkingIndex();
            if (spot->gameObject().activeSelf()) {
                entry.isActive = true;
                if (Car* car = spot->CurrCar()) {
                    entry.hasCar = true;
                    entry.currentCar = car;
                    entry.carData = {car->CarLevel(), Racing(*car, entry.spotId), car->giftWrapped};
                }
            }
        }
        data.parkingSpotsData.push_back(entry);
    }
    data.raceCounter = 0;
}

}  // namespace

void GameData::SetAllData() {
    // A scene without a game controller or a grid has nothing of its own to save: the record keeps
    // what it read, so saving it loses nothing.
    if (const GameController* gc = GameController::Instance) CaptureGeneral(*this, *gc);
    if (const ParkingController* parking = ParkingController::Instance) CaptureSpots(*this, *parking);
}

}  // namespace game
