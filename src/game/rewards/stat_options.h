#pragma once

namespace game {

// The game events that feed the daily challenges; the numbers are stored in challenge files.
enum class StatOptions : int {
    CarMerged = 0,
    CarBought = 1,
    LapDriven = 2,
    CarSpedUp = 3,
    CrateOpened = 4,
    CarUnlockedOfLevel = 5,
    CarMergedOfLevel = 6,
};

}  // namespace game
