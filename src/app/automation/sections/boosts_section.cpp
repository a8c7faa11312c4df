// `hypermode`: the speed-up (whether it runs, the seconds left, the countdown as shown, whether
// its button offers the extension now); `freeCar`: whether the shop's free car may be had and the
// seconds of play until it may.
#include <cmath>
#include <memory>

#include "app/automation/protocol_section.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"

namespace app {
namespace {

// The speed-up button shows the extension's picture and takes a press.
// Seconds to the hundredth, as a tester reads them.
double Hundredths(float seconds) {
    return std::round(static_cast<double>(seconds) * 100) / 100;
}

bool OffersExtension(const game::GameController& gc) {
    const engine::Image* image = gc.hypermodeButtonImg.get();
    if (!image || !image->gameObject().activeInHierarchy() || image->sprite() != gc.hypermodeExtensionImg)
        return false;
    const auto* button = image->gameObject().GetComponent<engine::Button>();
    return button && button->interactable();
}

class BoostsSection : public ProtocolSection {
  public:
    void AddState(StateWriter& state) const override {
        game::TQ_AdController* boosts = game::TQ_AdController::Instance;
        if (!boosts) return;
        game::GameController* gc = game::GameController::Instance;
        state.Object("hypermode", [boosts, gc](StateWriter& hypermode) {
            hypermode.Set("running", !boosts->CanUseHyperMode());
            hypermode.Set("left", Hundredths(boosts->currHypermodeDuration()));
            bool shown = gc && gc->hypermodeTimeRemaining &&
                         gc->hypermodeTimeRemaining->gameObject().activeInHierarchy();
            hypermode.Set("display", shown ? gc->hypermodeTimeRemaining->text() : std::string());
            hypermode.Set("extension", gc && OffersExtension(*gc));
        });
        state.Object("freeCar", [boosts](StateWriter& freeCar) {
            freeCar.Set("available", boosts->CanGetFreeCar());
            freeCar.Set("cooldown", Hundredths(boosts->FreeCarSecondsLeft()));
        });
    }
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeBoostsSection(const SectionContext&) {
    return std::make_unique<BoostsSection>();
}

}  // namespace app
