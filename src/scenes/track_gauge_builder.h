#pragma once
// The arrow gauge beside the track (one arrow per place, the count of cars on the track over the
// places) and the full-track bonus sign in the infield.

namespace scenes {

struct AreaSceneContext;

// Needs the track (its race controller shakes the gauge when a start is refused).
void BuildTrackGauge(AreaSceneContext& context);

}  // namespace scenes
