// `spinner`: the reward wheel of the spinner panel: whether the panel is open, the stock of spins
// and the seconds to the next one, a spin under way, the result the collect button offers, whether
// a bonus spin is offered, and where the ring of the last spin rests (its segment and angle).
// `spinner` is the HUD button that opens the panel; `spin`, `spin-bonus` and `spin-collect` press
// the wheel's buttons; the panel's close, video (the bonus spin) and collect are its popup buttons.
#include <memory>

#include "app/automation/protocol_section.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/rewards/double_spinner.h"
#include "game/rewards/double_spinner_controller.h"
#include "scenes/spinner_builder.h"

namespace app {
namespace {

constexpr std::string_view kPanel = "DoubleSpinnerController";

engine::GameObject* ObjectOf(const engine::Ref<engine::Button>& button) {
    return button ? &button->gameObject() : nullptr;
}

// After a normal spin, with a video to pay for it, the spin button offers the bonus spin.
bool BonusOffered(const game::DoubleSpinner& wheel) {
    engine::GameObject* spin = ObjectOf(wheel.SpinButton);
    return wheel.RewardOpen() && !wheel.WaitingForSpinResult() &&
           wheel.SpinningType() == game::RewardSpinType::Single && spin && spin->activeSelf();
}

// The ring of the spin under way or made last.
const game::SpinLayer* LastRing(const game::DoubleSpinner& wheel) {
    size_t index = wheel.SpinningType() == game::RewardSpinType::Double ? 1 : 0;
    return index < wheel.layers.size() ? &wheel.layers[index] : nullptr;
}

class SpinnerSection : public ProtocolSection {
  public:
    explicit SpinnerSection(engine::World& world) : world_(world) {}

    void AddState(StateWriter& state) const override {
        game::DoubleSpinner* wheel = game::DoubleSpinner::Instance;
        if (!wheel) return;
        game::DoubleSpinnerController* panel = game::DoubleSpinnerController::Instance;
        state.Object("spinner", [wheel, panel](StateWriter& s) {
            s.Set("open", panel && panel->IsShown());
            s.Set("stock", wheel->SpinCount());
            if (std::optional<double> left = wheel->SecondsToNextSpin())
                s.Set("nextRefill", *left);
            else
                s.SetNull("nextRefill");
            s.Set("spinning", wheel->WaitingForSpinResult());
            if (wheel->RewardOpen() && !wheel->WaitingForSpinResult())
                s.Set("result", static_cast<double>(wheel->Reward()));
            else
                s.SetNull("result");
            s.Set("bonusOffered", BonusOffered(*wheel));
            const game::SpinLayer* ring = LastRing(*wheel);
            if (ring && ring->spunRewardIndex >= 0)
                s.Set("segment", ring->spunRewardIndex);
            else
                s.SetNull("segment");
            s.Set("angle", ring ? static_cast<double>(ring->Angle()) : 0.0);
        });
    }

    std::vector<std::string> Targets() const override {
        return {"spinner", "spin", "spin-bonus", "spin-collect"};
    }

    Resolved Resolve(const TargetRequest& request) const override {
        if (request.claim == "spinner") return Resolved::To(world_.Find(scenes::kSpinnerButtonName));
        game::DoubleSpinner* wheel = game::DoubleSpinner::Instance;
        game::DoubleSpinnerController* panel = game::DoubleSpinnerController::Instance;
        if (!wheel || !panel || !panel->IsShown()) return Resolved::Refused("the spinner panel is not open");
        if (request.claim == "spin") {
            if (wheel->RewardOpen())
                return Resolved::Refused(
                    "the wheel shows a result: tap spin-collect (or spin-bonus when offered)");
            return Resolved::To(ObjectOf(wheel->SpinButton));
        }
        if (request.claim == "spin-bonus") {
            if (!BonusOffered(*wheel)) return Resolved::Refused("no bonus spin is offered");
            return Resolved::To(ObjectOf(wheel->SpinButton));
        }
        return Resolved::To(ObjectOf(wheel->CollectButton));
    }

    engine::GameObject* PopupButton(std::string_view popup, std::string_view button) const override {
        game::DoubleSpinner* wheel = game::DoubleSpinner::Instance;
        if (popup != kPanel || !wheel) return nullptr;
        if (button == "close") return world_.Find(scenes::kSpinnerCloseName);
        if (button == "video") return BonusOffered(*wheel) ? ObjectOf(wheel->SpinButton) : nullptr;
        if (button == "collect") return ObjectOf(wheel->CollectButton);
        return nullptr;
    }

  private:
    engine::World& world_;
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeSpinnerSection(const SectionContext& context) {
    return std::make_unique<SpinnerSection>(context.world);
}

}  // namespace app
