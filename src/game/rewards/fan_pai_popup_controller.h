#pragma once
// The card flip that opens a crate. Not built yet: with no popup a tapped crate opens at once as
// the car it holds.
#include <functional>

#include "engine/scene/scene_singleton.h"

namespace game {

class FanPaiPopupController : public engine::SceneSingleton<FanPaiPopupController> {
  public:
    // Answers with the car level the crate turns into.
    void Show(int bestLevel, std::function<void(int level)> answer) { answer(bestLevel); }
};

}  // namespace game
