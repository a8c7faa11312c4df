// `earnings`: the earnings popup (open now or last), with the amount it was opened for (before any
// doubling), where it came from ("Idle" or "Chest") and whether its doubler video was watched. Its
// popup buttons: close and collect (both the collect button), video (the doubler, while offered).
#include <memory>

#include "app/automation/protocol_section.h"
#include "engine/scene/world.h"
#include "game/areas/idle_earnings_popup_controller.h"
#include "scenes/idle_earnings_popup_builder.h"

namespace app {
namespace {

constexpr std::string_view kPopup = "IdleEarningsPopupController";

class EarningsSection : public ProtocolSection {
  public:
    explicit EarningsSection(engine::World& world) : world_(world) {}

    void AddState(StateWriter& state) const override {
        const game::IdleEarningsPopupController* popup = game::IdleEarningsPopupController::Instance;
        if (!popup) return;
        state.Object("earnings", [popup](StateWriter& e) {
            e.Set("open", popup->IsOpen());
            e.Set("amount", popup->lastIdleEarnings);
            e.Set("type", popup->earningType == game::EarningType::Chest ? "Chest" : "Idle");
            e.Set("doubled", popup->watchAdCompleted);
        });
    }

    engine::GameObject* PopupButton(std::string_view popup, std::string_view button) const override {
        if (popup != kPopup) return nullptr;
        if (button == "close" || button == "collect") return world_.Find(scenes::kEarningsCollectName);
        if (button == "video") return world_.Find(scenes::kEarningsVideoName);
        return nullptr;
    }

  private:
    engine::World& world_;
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeEarningsSection(const SectionContext& context) {
    return std::make_unique<EarningsSection>(context.world);
}

}  // namespace app
