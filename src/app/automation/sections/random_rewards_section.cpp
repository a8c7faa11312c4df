// `rewards`: the rewards that turn up by themselves: `next` the seconds of play until the next one
// falls due (a pause under way included), null while one is due and waits (a popup is open, or the
// tutorial is not over); `trucks` the gold trucks on the track, oldest first, `{"taps","alive"}`
// (the taps that paid, and whether it is still in play: not tapped away or gone by itself); `chest`
// the step of the chest shown, or null. `truck` is the oldest truck still in play, `chest` the chest.
#include <cmath>
#include <memory>

#include "app/automation/protocol_section.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/rewards/chest_controller.h"
#include "game/rewards/gold_truck.h"
#include "game/rewards/random_reward_controller.h"

namespace app {
namespace {

double Hundredths(float seconds) {
    return std::round(static_cast<double>(seconds) * 100) / 100;
}

class RandomRewardsSection : public ProtocolSection {
  public:
    explicit RandomRewardsSection(engine::World& world) : world_(world) {}

    void AddState(StateWriter& state) const override {
        game::RandomRewardController* rewards = game::RandomRewardController::Instance;
        game::ChestController* chest = game::ChestController::Instance;
        if (!rewards && !chest) return;
        state.Object("rewards", [this, rewards, chest](StateWriter& r) {
            if (rewards && rewards->SecondsToNextReward() >= 0)
                r.Set("next", Hundredths(rewards->SecondsToNextReward()));
            else
                r.SetNull("next");
            r.List("trucks", [this](StateWriter& trucks) {
                for (game::GoldTruck* truck : world_.FindObjectsOfType<game::GoldTruck>())
                    trucks.AppendObject([truck](StateWriter& t) {
                        t.Set("taps", truck->TapsTaken());
                        t.Set("alive", truck->IsAlive());
                    });
            });
            if (chest && chest->curChest >= 0)
                r.Set("chest", chest->curChest);
            else
                r.SetNull("chest");
        });
    }

    std::vector<std::string> Targets() const override { return {"truck", "chest"}; }

    Resolved Resolve(const TargetRequest& request) const override {
        if (request.claim == "truck") {
            for (game::GoldTruck* truck : world_.FindObjectsOfType<game::GoldTruck>())
                if (truck->IsAlive()) return Resolved::To(&truck->gameObject());
            return Resolved::Refused("no gold truck is on the track");
        }
        game::ChestController* chest = game::ChestController::Instance;
        if (!chest || chest->curChest < 0 || !chest->imageNode) return Resolved::Refused("no chest is shown");
        return Resolved::To(&chest->imageNode->gameObject());
    }

  private:
    engine::World& world_;
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeRandomRewardsSection(const SectionContext& context) {
    return std::make_unique<RandomRewardsSection>(context.world);
}

}  // namespace app
