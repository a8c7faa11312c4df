// `spots`: every parking spot, open or locked, and the car on it; `spot:I` is the car on spot I
// (or, to drop onto, the spot itself) and `recall:I` the recall button of spot I.
#include <memory>

#include "app/automation/protocol_section.h"
#include "engine/scene/game_object.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"

namespace app {
namespace {

// Reads the parking controller afresh on each call, both to describe the spots and to turn a
// request into an object to press or drop onto. AddState and Resolve share one test for a locked
// spot: its object is not active in the hierarchy. No state is kept between calls.
class ParkingSpotsSection : public ProtocolSection {
  public:
    void AddState(StateWriter& state) const override {
        game::ParkingController* parking = game::ParkingController::Instance;
        state.List("spots", [parking](StateWriter& spots) {
            // With no controller the list is still asked for, but gets no entries.
            if (!parking) return;
            for (game::ParkingSpot* spot : parking->GetParkingSpots()) {
                if (!spot) continue;
                spots.AppendObject([spot](StateWriter& entry) {
                    entry.Set("index", spot->ParkingIndex());
                    entry.Set("unlocked", spot->gameObject().activeInHierarchy());
                    entry.Set("taken", spot->IsTaken());
                    game::Car* car = spot->CurrCar();
                    if (!car) {
                        entry.SetNull("car");
                        // Leaves only this entry's callback; the loop goes on to the next spot.
                        return;
                    }
                    entry.Object("car", [car](StateWriter& c) {
                        c.Set("level", car->CarLevel());
                        c.Set("racing", car->IsRacing());
                        c.Set("wrapped", car->IsWrapped());
                        c.Set("merging", car->IsMerging());
                    });
                });
            }
        });
    }

    std::vector<std::string> Targets() const override { return {"spot:I", "recall:I"}; }

    // The order of the checks matters: the spot must exist and be unlocked before the claim or the
    // use is looked at.
    Resolved Resolve(const TargetRequest& request) const override {
        game::ParkingController* parking = game::ParkingController::Instance;
        game::ParkingSpot* spot = parking ? parking->GetParkingSpotById(request.index) : nullptr;
        std::string number = std::to_string(request.index);
        if (!spot) return Resolved::Refused("there is no parking spot " + number);
        // A locked spot is hidden where the grid last laid it out: nothing may land there.
        if (!spot->gameObject().activeInHierarchy())
            return Resolved::Refused("spot " + number + " is locked");
        if (request.claim == "recall:I") {
            engine::GameObject* canvas = spot->recallCanvas.get();
            engine::Transform* button = canvas ? canvas->transform().Find("RecallButton") : nullptr;
            // A null canvas leaves button null, so the first test also keeps the second from
            // dereferencing it.
            if (!button || !canvas->activeInHierarchy())
                return Resolved::Refused("spot " + number + " shows no recall button");
            return Resolved::To(&button->gameObject());
        }
        // Must come before the car check, since an empty spot can take a drop. With spot 3 empty,
        // a drop resolves to the spot itself, while another use of `spot:3` is refused with "spot
        // 3 has no car".
        if (request.use == TargetUse::DropOnto) return Resolved::To(&spot->gameObject());
        if (!spot->CurrCar()) return Resolved::Refused("spot " + number + " has no car");
        return Resolved::To(&spot->CurrCar()->gameObject());
    }
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeParkingSpotsSection(const SectionContext&) {
    return std::make_unique<ParkingSpotsSection>();
}

}  // namespace app
