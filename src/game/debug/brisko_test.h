#pragma once
// The tuning panel of test builds. While one exists in the scene the game is in test mode: no
// interstitials, banner, tutorial, design events or save-file reads and writes. The panel itself
// is not built yet, so no scene has one and the game is never in test mode.
#include "engine/scene/scene_singleton.h"

namespace game {

class BriskoTest : public engine::SceneSingleton<BriskoTest> {
  public:
    static bool Present() { return Instance != nullptr; }
};

}  // namespace game
