/*
 * Looks after the list of parking spots and answers questions about them by walking it from front
 * to back, so list order decides which spot is found, filled or unlocked first. Whether a spot is
 * unlocked is read from its object's active flag, and nearly every walk skips empty entries and
 * locked spots. The merge markers, the income totals and the speed-up all reach the cars through
 * the spots that hold them.
 */
#include "game/playfield/parking_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/tween/animation_by_id.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/parking_spots_grid.h"
#include "game/playfield/scene_animations.h"

namespace game {

namespace {

// A spot is unlocked exactly while its object is active.
bool Unlocked(const ParkingSpot& spot) {
    return spot.gameObject().activeSelf();
}

engine::GameObject* MergeMarker(const ParkingSpot& spot) {
    engine::Transform* marker = spot.transform().GetChild(1);
    return marker ? &marker->gameObject() : nullptr;
}

}  // namespace

void ParkingController::OnAwake() {
    HideAvailableSpots();
    // The index is the place in the list, which is what GetParkingSpotById looks up; an empty
    // entry still uses up its number.
    for (size_t i = 0; i < parkingSpots.size(); ++i)
        if (ParkingSpot* spot = parkingSpots[i].get()) spot->SetParkingIndex(static_cast<int>(i));
}

// Empty entries stay in the result as null, so positions match the spot indices and callers have
// to check each one.
std::vector<ParkingSpot*> ParkingController::GetParkingSpots() const {
    std::vector<ParkingSpot*> spots;
    spots.reserve(parkingSpots.size());
    for (const auto& spot : parkingSpots) spots.push_back(spot.get());
    return spots;
}

ParkingSpot* ParkingController::GetParkingSpotById(int index) const {
    if (index < 0 || index >= static_cast<int>(parkingSpots.size()) || !parkingSpots[index]) {
        engine::Log::Warning("No parking spot with index " + std::to_string(index));
        return nullptr;
    }
    return parkingSpots[index].get();
}

ParkingSpot* ParkingController::GetFirstAvailableSpot() const {
    for (const auto& ref : parkingSpots)
        if (ParkingSpot* spot = ref.get(); spot && Unlocked(*spot) && !spot->IsTaken()) return spot;
    return nullptr;
}

ParkingSpot* ParkingController::GetFirstInactiveSpot() const {
    for (const auto& ref : parkingSpots)
        if (ParkingSpot* spot = ref.get(); spot && !Unlocked(*spot)) return spot;
    return nullptr;
}

ParkingSpot* ParkingController::GetFirstSpotWithCar() const {
    for (const auto& ref : parkingSpots)
        if (ParkingSpot* spot = ref.get(); spot && Unlocked(*spot) && spot->IsTaken()) return spot;
    return nullptr;
}

int ParkingController::GetAmountOfOpenSpots() const {
    int open = 0;
    for (const auto& ref : parkingSpots)
        if (ParkingSpot* spot = ref.get(); spot && Unlocked(*spot) && !spot->IsTaken()) ++open;
    return open;
}

// Asks for the car as well as the taken flag, since a spot can be marked taken while its car
// reference is empty.
int ParkingController::GetCarCount() const {
    int cars = 0;
    for (const auto& ref : parkingSpots)
        if (ParkingSpot* spot = ref.get(); spot && Unlocked(*spot) && spot->IsTaken() && spot->CurrCar())
            ++cars;
    return cars;
}

// Opens the next locked spot in list order. With none left only the horizontal check of the grid
// runs.
void ParkingController::UnlockParkingSpot() {
    ParkingSpotsGrid* grid = ParkingSpotsGrid::Instance;
    if (ParkingSpot* spot = GetFirstInactiveSpot()) {
        engine::Transform* row = spot->transform().parent();
        // A spot in a hidden row would stay invisible even when active, so its row is switched on
        // first and the grid then rechecks its rows.
        if (row && !row->gameObject().activeSelf()) {
            row->gameObject().SetActive(true);
            if (grid) grid->CheckVerticalTileCount();
        }
        lastUnlockedSpot = spot;
        spot->gameObject().SetActive(true);
    }
    if (grid) grid->CheckHorizontalTileCount();
}

// Marks the spots whose car matches the dragged one. The level is taken from the car itself, not
// from the second parameter.
void ParkingController::ShowAvailableSpots(Car* car, int /*carLevel*/) {
    if (!car) return;
    for (const auto& ref : parkingSpots) {
        ParkingSpot* spot = ref.get();
        if (!spot || !Unlocked(*spot) || !spot->IsTaken()) continue;
        Car* parked = spot->CurrCar();
        if (!parked || parked == car || parked->CarLevel() != car->CarLevel()) continue;
        // A car out on the track still holds its spot, so it has to be left out here, as do
        // crates.
        if (parked->IsRacing() || parked->IsCrate()) continue;
        PlayAnimationsForward(MergeMarker(*spot));
    }
}

// Runs over all unlocked spots, because nothing records which markers were shown.
void ParkingController::HideAvailableSpots() {
    for (const auto& ref : parkingSpots)
        if (ParkingSpot* spot = ref.get(); spot && Unlocked(*spot))
            PlayAnimationsBackwards(MergeMarker(*spot));
}

// Decides whether two cars may merge: both must be unwrapped, of equal level and below the highest
// level, which has nothing above it to merge into.
bool ParkingController::CheckIfMergeable(ParkingSpot* spot, Car* car) const {
    if (!spot || !car) return false;
    Car* parked = spot->CurrCar();
    GameController* gc = GameController::Instance;
    if (!parked || !gc) return false;
    if (gc->IsHighestLevelCar(parked->CarLevel()) || gc->IsHighestLevelCar(car->CarLevel())) return false;
    if (parked->IsWrapped() || car->IsWrapped()) return false;
    return parked->CarLevel() == car->CarLevel();
}

// Income at the present speed, speed-up and tap boosts included. A car still driving to the track
// adds nothing, as CurrencyPerSec returns 0 until its lap tween exists.
Value ParkingController::GetCurrentTotalCurrencyPerSecond() const {
    Value total = 0;
    for (const auto& ref : parkingSpots) {
        ParkingSpot* spot = ref.get();
        if (!spot || !Unlocked(*spot) || !spot->IsTaken()) continue;
        if (Car* car = spot->CurrCar(); car && car->IsRacing()) total = total + car->CurrencyPerSec();
    }
    return total;
}

Value ParkingController::GetCurrentTotalCurrencyPerSecondIgnoreHyper() const {
    Value total = 0;
    for (const auto& ref : parkingSpots) {
        ParkingSpot* spot = ref.get();
        if (!spot || !Unlocked(*spot) || !spot->IsTaken()) continue;
        // Cars flagged isRacingOnLoad count even while they aren't racing, so the total can
        // include them before they are sent off again.
        if (Car* car = spot->CurrCar(); car && (car->IsRacing() || car->isRacingOnLoad))
            total = total + car->CurrencyPerSecIgnoreHyper();
    }
    return total;
}

// Switches the area's effects and passes the state on to every parked or racing car; those without
// a lap tween ignore it.
void ParkingController::SetHypermode(bool on) {
    if (engine::ParticleSystem* particles = hypermodeParticles.get()) {
        if (on)
            particles->Play();
        else
            particles->Stop();
    }
    if (engine::GameObject* animations = hypermodeAnimation.get()) {
        if (on)
            engine::DOPlayForwardByIdInChildren(*animations, "Hypermode");
        else
            engine::DOPlayBackwardsByIdInChildren(*animations, "Hypermode");
    }
    for (const auto& ref : parkingSpots) {
        ParkingSpot* spot = ref.get();
        if (!spot || !Unlocked(*spot) || !spot->IsTaken()) continue;
        if (Car* car = spot->CurrCar()) car->SetHypermode(on);
    }
}

}  // namespace game
