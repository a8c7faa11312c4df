#pragma once
// The car shop. Not built yet; what the rest of the game needs of it now is the highest level it
// would sell, which follows from the highest unlocked level whether or not the shop is open.
#include <algorithm>

#include "engine/scene/scene_singleton.h"

namespace game {

class ShopPopupController : public engine::SceneSingleton<ShopPopupController> {
  public:
    static constexpr int kDefaultCarsBelowHighestLevel = 4;

    int carsBelowHighestLevel = kDefaultCarsBelowHighestLevel;

    // The highest buyable row: the highest unlocked level less `carsBelowHighestLevel`, kept
    // within the rows (one per catalogue level).
    static int HighestBuyableLevel(int highestUnlockedLevel, int rowCount) {
        int below = Instance ? Instance->carsBelowHighestLevel : kDefaultCarsBelowHighestLevel;
        return std::clamp(highestUnlockedLevel - below, 0, rowCount);
    }
};

}  // namespace game
