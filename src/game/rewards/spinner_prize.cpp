/*
 * Turns a wheel result into currency: the same conversion feeds the preview, refreshed each frame
 * while a reward is open, and the grant, so both follow the current car price.
 */
#include "game/rewards/spinner_prize.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/core/game_controller.h"
#include "game/rewards/double_spinner.h"

namespace game {

Value SpinnerPrize::PrizeFor(float points) const {
    GameController* gc = GameController::Instance;
    // Written as a negation so that a NaN result pays nothing too.
    if (!gc || !(points > 0)) return Value(0);
    return gc->BestCarPrice() * Value(static_cast<double>(points) * carSharePerPoint);
}

void SpinnerPrize::Grant(float points) {
    GameController* gc = GameController::Instance;
    Value prize = PrizeFor(points);
    if (!gc || !(prize > Value(0))) return;
    // Added to what is still pending, so an earlier amount not yet counted up is kept.
    gc->SetCurrencyToAdd(gc->CurrencyToAdd() + prize);
    engine::Log::Info("Spinner: " + DoubleSpinnerHelper::FormatNumber(points) + " points pay " +
                      prize.ValueString());
}

void SpinnerPrize::Update() {
    engine::Text* text = previewText.get();
    DoubleSpinner* shown = wheel.get();
    if (!text || !shown || !shown->RewardOpen()) return;
    // Appended, not prefixed: the release build's string warning trips over "+" + text.
    std::string preview = "+";
    preview += PrizeFor(shown->Reward()).ValueString();
    text->SetText(std::move(preview));
}

}  // namespace game
