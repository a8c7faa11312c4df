// `track`: the places on the race track, the cars sent to it and those lapping, and whether the
// full-track bonus is paid; `start` is the start line a car is dragged onto.
#include <memory>

#include "app/automation/protocol_section.h"
#include "game/core/game_controller.h"
#include "game/playfield/race_controller.h"
#include "game/playfield/track_limit_indicator.h"

namespace app {
namespace {

class RaceTrackSection : public ProtocolSection {
  public:
    void AddState(StateWriter& state) const override {
        game::RaceController* race = game::RaceController::Instance;
        if (!race) return;
        state.Object("track", [race](StateWriter& track) {
            track.Set("max", race->MaxCarsOnTrack());
            track.Set("current", race->CurrCarsOnTrack());
            track.Set("racers", static_cast<int>(race->activeRacers.size()));
            track.Set("full", game::TrackLimitIndicator::TrackIsFull());
        });
    }

    std::vector<std::string> Targets() const override { return {"start"}; }

    Resolved Resolve(const TargetRequest&) const override {
        game::GameController* gc = game::GameController::Instance;
        return Resolved::To(gc ? gc->StartObject() : nullptr);
    }
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeRaceTrackSection(const SectionContext&) {
    return std::make_unique<RaceTrackSection>();
}

}  // namespace app
