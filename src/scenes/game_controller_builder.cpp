/*
 * Creates the controller's object, copies the area's data into it and publishes it in the handles,
 * where the HUD builder picks it up. The car catalogue is a set of parallel lists, so one index
 * has to mean the same car in each of them.
 */
#include "scenes/game_controller_builder.h"

#include "engine/scene/world.h"
#include "game/core/game_controller.h"
#include "scenes/builder_kit.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

void FillCatalogue(game::GameController& gc, const AreaData& area) {
    const EconomyData& e = area.economy;
    gc.priceMultiplier = e.priceMultiplier;
    gc.shopMultiplier = e.shopMultiplier;
    gc.idleMultiplier = e.idleMultiplier;
    gc.timeCapInMinutes = e.timeCapInMinutes;
    gc.earningsPercentageIncrease = e.earningsPercentageIncrease;
    gc.unlockCarLevel = e.unlockCarLevel;
    gc.unlockArea = e.unlockArea;
    gc.carIncome = game::Value(e.carIncome);
    // Each pass appends once to all seven lists, which keeps them equally long; a new list per car
    // has to be filled here too.
    for (const CarLevelData& car : area.cars) {
        gc.carsBought.push_back(0);
        gc.carDiscountCounter.push_back(0);
        gc.shopStartPrices.push_back(game::Value(car.startPrice));
        gc.isoSprites.push_back(car.isoSprite);
        gc.topSprites.push_back(car.topSprite);
        gc.carColors.push_back(car.color);
        // The value is the time of a lap, so a larger number means a slower car.
        gc.carSpeeds.push_back(car.lapSeconds);
    }
    for (const SpecialCarData& car : area.specialCars) {
        gc.sp_isoSprites.push_back(car.isoSprite);
        gc.sp_topSprites.push_back(car.topSprite);
        gc.sp_incomeMultiple.push_back(car.incomeMultiple);
    }
}

}  // namespace

void BuildGameController(AreaSceneContext& context) {
    engine::GameObject* object = MakeObject(context.world, "GameController", nullptr);
    auto* gc = object->AddComponent<game::GameController>();
    FillCatalogue(*gc, context.area);
    gc->raceStartObject = context.handles.startLine;
    context.handles.gameController = gc;
}

}  // namespace scenes
