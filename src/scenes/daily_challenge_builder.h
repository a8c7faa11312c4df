#pragma once
// The daily challenges of an area scene: the custom value and the reward kinds the challenges read
// and pay through, the challenge button on the HUD, the panel with the main reward, and the row
// template the panel makes its rows from. The button shows only for players in the challenges'
// cohort.

namespace scenes {

struct AreaSceneContext;

// Needs the HUD canvas; publishes the DailyChallengePrompt.
void BuildDailyChallenges(AreaSceneContext& context);

}  // namespace scenes
