// The wallet, the player's level, the car catalogue and the open-screen counter, and the HUD
// buttons a player presses: buy (whichever buy control shows now), shop, sell and speedup.
#include <memory>

#include "app/automation/protocol_section.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/core/game_controller.h"
#include "game/playfield/parking_controller.h"

namespace app {
namespace {

// Reads the game controller's singleton on each call and keeps nothing between calls.
class GameControllerSection : public ProtocolSection {
  public:
    void AddState(StateWriter& state) const override {
        game::GameController* gc = game::GameController::Instance;
        // Without a controller none of these keys are written, so a reader must allow for their
        // absence.
        if (!gc) return;
        state.Set("balance", gc->CurrCurrency());
        state.Set("pending", gc->CurrencyToAdd());
        state.Set("lifetime", gc->LifetimeEarnings());
        game::ParkingController* parking = game::ParkingController::Instance;
        // A missing parking controller does not drop the key: the income is then written as 0.
        state.Set("incomePerSecond", parking ? parking->GetCurrentTotalCurrencyPerSecond() : game::Value(0));
        state.Set("level", gc->CurrLevel());
        state.Set("exp", gc->CurrExp());
        state.Set("carsOwned", gc->CarsOwned());
        state.Set("carsPurchased", gc->CarsPurchased());
        state.Set("highestCarLevel", gc->GetHighestCarLevel());
        state.Set("unlockedCars", gc->unlockedCars);
        state.Set("bestCarLevel", gc->BestCarLevel());
        state.Set("bestCarPrice", gc->BestCarPrice());
        state.Set("uiIsOpen", gc->UIIsOpen());
    }

    std::vector<std::string> Targets() const override { return {"buy", "shop", "sell", "speedup"}; }

    Resolved Resolve(const TargetRequest& request) const override {
        game::GameController* gc = game::GameController::Instance;
        // An empty result carries neither object nor error, which ProtocolSections turns into its
        // "is not on screen" refusal.
        if (!gc) return {};
        if (request.claim == "buy") {
            engine::GameObject* buy = gc->buyButton.get();
            // The normal buy button wins while it is active. If it is hidden or missing, the video
            // button is returned without a test, and ProtocolSections refuses it when it is hidden
            // as well.
            return Resolved::To(buy && buy->activeInHierarchy() ? buy : gc->videoBuyButton.get());
        }
        if (request.claim == "shop") return Resolved::To(gc->shopButton.get());
        if (request.claim == "sell") return Resolved::To(gc->sellButton.get());
        // "speedup" is the one claim left at this point, so a new target must be handled above
        // this line or it would press the speed-up button. The image is tested first because its
        // object is taken by reference.
        return Resolved::To(gc->hypermodeButtonImg ? &gc->hypermodeButtonImg->gameObject() : nullptr);
    }
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeGameControllerSection(const SectionContext&) {
    return std::make_unique<GameControllerSection>();
}

}  // namespace app
