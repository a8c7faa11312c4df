#pragma once
// The HUD canvas over the play field: the balance with the income per second, the player's level
// and its bar, and the buy, video-buy, shop and sell buttons along the bottom.

namespace scenes {

struct AreaSceneContext;

// Needs the game controller, which refreshes every piece of the HUD each frame.
void BuildHud(AreaSceneContext& context);

}  // namespace scenes
