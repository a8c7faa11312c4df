#pragma once
// The scene's advertising and boosts: the SDK manager on the object the SDK answers to, `Ad`
// with the interstitial pacing values, and the boosts controller with the area's speed-up length
// and free-car cooldown. Each is published for the builders that wire buttons to it.

namespace scenes {

struct AreaSceneContext;

void BuildAdvertising(AreaSceneContext& context);

}  // namespace scenes
