#pragma once
// Hands the kit its interstitial pacing when the scene starts: 60 s before the first, 30 s between
// two, at most 3 games between two. (The game paces its interstitials itself, in the boosts.)
#include "engine/scene/component.h"

namespace game {

class InterstitialTimingFix : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game
