#include "app/automation/game_commands.h"

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/race_controller.h"
#include "game/playfield/track_limit_indicator.h"
#include "game/ui/information_popup_controller.h"
#include "game/ui/popups.h"

namespace app {
namespace {

using nlohmann::ordered_json;

ordered_json ValueJson(const game::Value& v) {
    return {{"m", v.coreValue}, {"e", v.coreExponent}, {"text", v.ValueString()}};
}

bool ParseIndex(const std::string& text, const std::string& prefix, int& index) {
    if (text.rfind(prefix, 0) != 0) return false;
    long long n = -1;
    if (!ParseInt(text.substr(prefix.size()), n) || n < 0 || n > 1000) return false;
    index = static_cast<int>(n);
    return true;
}

bool Shown(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

}  // namespace

GameCommands::GameCommands(AutomationSession& session)
    : session_(session), pointer_(session.world(), session.loop()) {
    noticeConnection_ = game::InformationPopupController::Shown().Subscribe(
        [this](const std::string& text) { notices_.push_back(text); });
    session.AddCommand(
        "tap", "tap TARGET        press and release: buy, shop, sell, speedup, recall:I, spot:I or a name",
        [this](const CommandArgs& a) { return Tap(a); });
    session.AddCommand("drag", "drag FROM TO      drag the car of spot:I to spot:J, start or sell",
                       [this](const CommandArgs& a) { return Drag(a); });
    session.AddCommand("state", "state             the game's state as JSON", [this](const CommandArgs& a) {
        if (!a.empty()) return CommandResult::Error("state takes no arguments");
        return CommandResult::Ok(StateJson());
    });
}

engine::GameObject* GameCommands::Resolve(const std::string& target, bool carOnSpot,
                                          std::string& error) const {
    game::GameController* gc = game::GameController::Instance;
    game::ParkingController* parking = game::ParkingController::Instance;
    int index = -1;
    if (ParseIndex(target, "spot:", index) || ParseIndex(target, "recall:", index)) {
        game::ParkingSpot* spot = parking ? parking->GetParkingSpotById(index) : nullptr;
        if (!spot) {
            error = "there is no parking spot " + std::to_string(index);
            return nullptr;
        }
        if (target.rfind("recall:", 0) == 0) {
            engine::GameObject* canvas = spot->recallCanvas.get();
            engine::Transform* button = canvas ? canvas->transform().Find("RecallButton") : nullptr;
            if (!button || !Shown(canvas)) {
                error = "spot " + std::to_string(index) + " shows no recall button";
                return nullptr;
            }
            return &button->gameObject();
        }
        if (!carOnSpot) return &spot->gameObject();
        if (!spot->CurrCar()) {
            error = "spot " + std::to_string(index) + " has no car";
            return nullptr;
        }
        return &spot->CurrCar()->gameObject();
    }
    engine::GameObject* found = nullptr;
    if (gc && target == "buy")
        found = Shown(gc->buyButton.get()) ? gc->buyButton.get() : gc->videoBuyButton.get();
    else if (gc && target == "shop")
        found = gc->shopButton.get();
    else if (gc && target == "sell")
        found = gc->sellButton.get();
    else if (gc && target == "start")
        found = gc->StartObject();
    else if (gc && target == "speedup")
        found = gc->hypermodeButtonImg ? &gc->hypermodeButtonImg->gameObject() : nullptr;
    else
        found = session_.world().Find(target);
    if (!Shown(found)) {
        error = "'" + target + "' is not on screen";
        return nullptr;
    }
    return found;
}

CommandResult GameCommands::PressMissed(const std::string& target) const {
    const std::string& taker = pointer_.lastPressedName();
    return CommandResult::Error("the press on '" + target + "' went to " +
                                (taker.empty() ? "nothing" : "'" + taker + "'"));
}

CommandResult GameCommands::Tap(const CommandArgs& args) {
    if (args.size() != 1) return CommandResult::Error("tap needs one target");
    std::string error;
    engine::GameObject* target = Resolve(args[0], true, error);
    if (!target) return CommandResult::Error(error);
    if (session_.world().application().paused) return CommandResult::Error("the game is in the background");
    if (!pointer_.Tap(*target)) return PressMissed(args[0]);
    return CommandResult::Ok();
}

CommandResult GameCommands::Drag(const CommandArgs& args) {
    if (args.size() != 2)
        return CommandResult::Error("drag needs a car and a target, such as: drag spot:0 spot:1");
    std::string error;
    engine::GameObject* car = Resolve(args[0], true, error);
    if (!car) return CommandResult::Error(error);
    engine::GameObject* onto = Resolve(args[1], false, error);
    if (!onto) return CommandResult::Error(error);
    if (session_.world().application().paused) return CommandResult::Error("the game is in the background");
    if (!pointer_.Drag(*car, *onto)) return PressMissed(args[0]);
    return CommandResult::Ok();
}

std::string GameCommands::StateJson() const {
    engine::World& world = session_.world();
    ordered_json state;
    state["scene"] = world.activeScene().name();
    game::GameController* gc = game::GameController::Instance;
    if (gc) {
        state["balance"] = ValueJson(gc->CurrCurrency());
        state["pending"] = ValueJson(gc->CurrencyToAdd());
        state["lifetime"] = ValueJson(gc->LifetimeEarnings());
        game::ParkingController* parking = game::ParkingController::Instance;
        state["incomePerSecond"] =
            ValueJson(parking ? parking->GetCurrentTotalCurrencyPerSecond() : game::Value(0));
        state["level"] = gc->CurrLevel();
        state["exp"] = gc->CurrExp();
        state["carsOwned"] = gc->CarsOwned();
        state["carsPurchased"] = gc->CarsPurchased();
        state["highestCarLevel"] = gc->GetHighestCarLevel();
        state["unlockedCars"] = gc->unlockedCars;
        state["bestCarLevel"] = gc->BestCarLevel();
        state["bestCarPrice"] = ValueJson(gc->BestCarPrice());
        state["uiIsOpen"] = gc->UIIsOpen();
    }
    state["popups"] = game::OpenPopupNames();
    if (game::RaceController* race = game::RaceController::Instance) {
        state["track"] = {{"max", race->MaxCarsOnTrack()},
                          {"current", race->CurrCarsOnTrack()},
                          {"racers", static_cast<int>(race->activeRacers.size())},
                          {"full", game::TrackLimitIndicator::TrackIsFull()}};
    }
    ordered_json spots = ordered_json::array();
    if (game::ParkingController* parking = game::ParkingController::Instance) {
        for (game::ParkingSpot* spot : parking->GetParkingSpots()) {
            if (!spot) continue;
            ordered_json entry{{"index", spot->ParkingIndex()},
                               {"unlocked", spot->gameObject().activeInHierarchy()},
                               {"taken", spot->IsTaken()}};
            if (game::Car* car = spot->CurrCar())
                entry["car"] = {{"level", car->CarLevel()},
                                {"racing", car->IsRacing()},
                                {"wrapped", car->IsWrapped()},
                                {"merging", car->IsMerging()}};
            else
                entry["car"] = nullptr;
            spots.push_back(entry);
        }
    }
    state["spots"] = spots;
    state["notices"] = notices_;
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
