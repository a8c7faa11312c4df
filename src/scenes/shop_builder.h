#pragma once
// The car shop: its canvas with one row per catalogue level in a scroll list, the free-car badge
// on the HUD's shop button, and the shop button's press, which opens it.

namespace scenes {

struct AreaSceneContext;

// Needs the game controller and the HUD (its shop button).
void BuildShop(AreaSceneContext& context);

}  // namespace scenes
