#pragma once
// The area's game controller with its economy and car catalogue from the area data. The HUD and
// the car template are wired to it by their own builders.

namespace scenes {

struct AreaSceneContext;

// Needs the track: its start line is where the controller's drags end in a race.
void BuildGameController(AreaSceneContext& context);

}  // namespace scenes
