/*
 * Keeps the number of cars on the track against its places, and apart from that a list of the
 * racing cars. Both setters rewrite the two-line label, and a new limit also has the arrow gauge
 * set up again. AddRacer touches only the list, while RemoveRacer lowers the count, empties an
 * arrow and drops the car from the list, so code that adds a racer must raise the count itself.
 */
#include "game/playfield/race_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/animation_by_id.h"
#include "engine/ui/text.h"
#include "game/playfield/car.h"
#include "game/playfield/track_limit_indicator.h"

namespace game {

void RaceController::OnAwake() {
    WriteTrackLimit();
}

void RaceController::WriteTrackLimit() {
    if (trackLimit)
        trackLimit->SetText(std::to_string(currCarsOnTrack) + "\n" + std::to_string(maxCarsOnTrack));
}

void RaceController::SetMaxCarsOnTrack(int value) {
    // Clamped to 0..10, so 14 is kept as 10. It must be stored before InitArrows runs, because
    // that reads the limit back from here.
    maxCarsOnTrack = std::clamp(value, 0, kMaxPlaces);
    WriteTrackLimit();
    if (TrackLimitIndicator::Instance) TrackLimitIndicator::Instance->InitArrows();
}

void RaceController::SetCurrCarsOnTrack(int value) {
    currCarsOnTrack = value;
    WriteTrackLimit();
}

bool RaceController::CanRace() {
    if (currCarsOnTrack < maxCarsOnTrack) return true;
    if (engine::GameObject* display = trackLimitUI.get())
        engine::DORestartByIdInChildren(*display, "TrackLimit");
    return false;
}

engine::Vec3 RaceController::GetRacePoint(int index) const {
    if (racePoints.empty()) {
        engine::Log::Warning("The race track has no race points");
        return {};
    }
    // An index off either end falls back to the first point: with four points, index 4 gives point
    // 0.
    if (index < 0 || index >= static_cast<int>(racePoints.size())) index = 0;
    const engine::GameObject* point = racePoints[index].get();
    return point ? point->transform().position() : engine::Vec3{};
}

std::vector<engine::Vec3> RaceController::GetRacePointPositions() const {
    std::vector<engine::Vec3> positions;
    positions.reserve(racePoints.size());
    // An empty reference gives the zero vector instead of being skipped, so each position keeps
    // the index of its race point.
    for (const auto& point : racePoints)
        positions.push_back(point ? point->transform().position() : engine::Vec3{});
    return positions;
}

void RaceController::AddRacer(Car* car) {
    if (!car || CheckIfActiveRacer(car)) return;
    activeRacers.emplace_back(car);
}

void RaceController::RemoveRacer(Car* car) {
    // The count falls on every call, whether or not the car is listed, so this is to be called
    // once for each car that leaves.
    SetCurrCarsOnTrack(currCarsOnTrack - 1);
    if (TrackLimitIndicator::Instance) TrackLimitIndicator::Instance->DisableFillArrowSprite();
    // References whose car is gone are swept out along with the car itself.
    std::erase_if(activeRacers,
                  [car](const engine::Ref<Car>& racer) { return !racer || racer.get() == car; });
}

bool RaceController::CheckIfActiveRacer(const Car* car) const {
    if (!car) return false;
    return std::any_of(activeRacers.begin(), activeRacers.end(),
                       [car](const engine::Ref<Car>& racer) { return racer.get() == car; });
}

Car* RaceController::GetFirstActiveRacer() const {
    for (const auto& racer : activeRacers)
        if (racer) return racer.get();
    return nullptr;
}

}  // namespace game
