#pragma once
// The gold truck template the random rewards copy a truck from: its picture, collider, coin dust,
// effects, the animations it starts by id ("GoldTruckSpawn", "GoldTruckHit", "GoldTruckDeath",
// "GoldTruckDissapear") and the pooled coin that rises at each tap.
#include "engine/scene/object_template.h"

namespace scenes {

struct AreaSceneContext;

// Needs the services (the pool the tap's coin comes from).
engine::TemplateRef BuildGoldTruckTemplate(AreaSceneContext& context);

}  // namespace scenes
