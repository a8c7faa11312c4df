/*
 * Creates the RandomRewardController, copies the area's reward timings into it, gives it the gold
 * truck template and publishes it for later builders.
 */
#include "scenes/random_rewards_builder.h"

#include "engine/scene/world.h"
#include "game/rewards/random_reward_controller.h"
#include "scenes/builder_kit.h"
#include "scenes/gold_truck_builder.h"
#include "scenes/scene_context.h"

namespace scenes {

void BuildRandomRewards(AreaSceneContext& context) {
    const RewardsData& data = context.area.rewards;
    engine::GameObject* object = MakeObject(context.world, "RandomRewardController", nullptr);
    auto* controller = object->AddComponent<game::RandomRewardController>();
    controller->crateSprite = "crate";
    controller->minTime = data.minTime;
    controller->maxTime = data.maxTime;
    controller->crateSpawnWaitTime = data.crateSpawnWaitTime;
    controller->crateSpawnFrequency = data.crateSpawnFrequency;
    controller->goldTruck = BuildGoldTruckTemplate(context);
    // The handles keep one component per type, so publishing another RandomRewardController later
    // would replace this one.
    context.handles.Publish(*controller);
}

}  // namespace scenes
