#pragma once
// The race track: its painted surface, the race points cars lap through, the start line cars are
// dropped on and the finish line that pays each lap.

namespace scenes {

struct AreaSceneContext;

void BuildTrack(AreaSceneContext& context);

}  // namespace scenes
