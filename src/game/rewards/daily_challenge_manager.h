#pragma once
// Where game events are reported for the daily challenges. The challenge engine is switched off
// in this game (its cohort answers no), so no challenge ever counts a report or waits; the
// reports are still sent to whoever listens (tools and tests).
#include "engine/core/signal.h"
#include "game/rewards/stat_options.h"

namespace game {

class DailyChallengeManager {
  public:
    static void UpdateStat(StatOptions statName, double value, int secondValue) {
        StatUpdated().Emit(statName, value, secondValue);
    }
    // Seconds until the earliest challenge comes back from its rest; 0 when none rests.
    static double GetEarliestChallengeTime() { return 0; }

    static engine::Signal<StatOptions, double, int>& StatUpdated() {
        static engine::Signal<StatOptions, double, int> updated;
        return updated;
    }
};

}  // namespace game
