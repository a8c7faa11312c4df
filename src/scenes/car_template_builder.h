#pragma once
// The car template every car of the area is copied from: its picture, level badge, wrapping,
// trail, effects and the animations the game starts by id; and the two pooled pieces a car makes,
// the floating lap income and the experience orb.

namespace scenes {

struct AreaSceneContext;

// Needs the game controller (which copies cars from the template) and the services (pools).
void BuildCarTemplate(AreaSceneContext& context);

}  // namespace scenes
