#pragma once
// Where game events are reported for the daily challenges. The challenge engine is switched off
// in this game (its cohort answers no), so a report goes nowhere and no challenge ever waits.
#include "game/rewards/stat_options.h"

namespace game {

class DailyChallengeManager {
  public:
    static void UpdateStat(StatOptions /*statName*/, double /*value*/, int /*secondValue*/) {}
    // Seconds until the earliest challenge comes back from its rest; 0 when none rests.
    static double GetEarliestChallengeTime() { return 0; }
};

}  // namespace game
