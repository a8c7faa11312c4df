#pragma once
// The car shop. Not built yet; what the rest of the game needs of it now is the highest level it
// would sell, which follows from the highest unlocked level whether or not the shop is open.
#include <algorithm>

#include "engine/scene/component.h"

namespace game {

class ShopPopupController : public engine::Component {
  public:
    static ShopPopupController* Instance;
    static constexpr int kDefaultCarsBelowHighestLevel = 4;

    int carsBelowHighestLevel = kDefaultCarsBelowHighestLevel;

    // The highest buyable row: the highest unlocked level less `carsBelowHighestLevel`, kept
    // within the rows (one per catalogue level).
    static int HighestBuyableLevel(int highestUnlockedLevel, int rowCount) {
        int below = Instance ? Instance->carsBelowHighestLevel : kDefaultCarsBelowHighestLevel;
        return std::clamp(highestUnlockedLevel - below, 0, rowCount);
    }

    void Awake() override {
        if (!Instance) Instance = this;
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

inline ShopPopupController* ShopPopupController::Instance = nullptr;

}  // namespace game
