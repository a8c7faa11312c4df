/*
 * Creates three objects in the scene's world and gives them their advertising and boost
 * components. The SDK manager, `Ad` and the boosts controller are published through the context's
 * handles, while the timing component only joins `Ad` on its object.
 */
#include "scenes/advertising_builder.h"

#include "engine/scene/world.h"
#include "game/ads/advertising.h"
#include "game/ads/interstitial_timing_fix.h"
#include "game/ads/tq_ad_controller.h"
#include "scenes/builder_kit.h"
#include "scenes/scene_context.h"

namespace scenes {

void BuildAdvertising(AreaSceneContext& context) {
    engine::World& world = context.world;
    engine::GameObject* sdkObject = MakeObject(world, game::KestrinSDK::kHandlerName, nullptr);
    context.handles.Publish(*sdkObject->AddComponent<game::SDKManager>());

    engine::GameObject* adObject = MakeObject(world, "Ads", nullptr);
    context.handles.Publish(*adObject->AddComponent<game::Ad>());
    adObject->AddComponent<game::InterstitialTimingFix>();

    engine::GameObject* boostsObject = MakeObject(world, "Boosts", nullptr);
    auto* boosts = boostsObject->AddComponent<game::TQ_AdController>();
    // The area's values are set before publishing, so whoever gets the controller through the
    // handles finds them in place.
    boosts->hypermodeDuration = context.area.boosts.hypermodeDuration;
    boosts->freeCarCooldown = context.area.boosts.freeCarCooldown;
    context.handles.Publish(*boosts);
}

}  // namespace scenes
