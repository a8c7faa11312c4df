#pragma once
// The whole challenge state as the challenge file keeps it: the slots, the main reward being
// worked towards (a whole copy) with its points, and the rerolls left today.
#include <cstdint>
#include <vector>

#include "game/rewards/challenges/active_challenge.h"
#include "game/rewards/challenges/challenge_records.h"
#include "platform/date_time.h"

namespace game {

class ChallengeSaveData {
  public:
    std::vector<ActiveChallenge> activeChallenges;  // index = challengeID
    bool mainRewardActive = false;                  // the configuration's, when the state was made
    MainRewardData currentReward;
    std::int32_t mainRewardProgress = 0;
    double mainRewardAmount = 0;
    std::int32_t mainRewardIndex = 0;  // of currentReward in the configuration's main rewards
    bool reRollsActive = false;        // the configuration's, when the state was made
    std::int32_t reRollsRemaining = 0;

    // Local midnight of the day the rerolls were last refilled; stored in the packed form.
    platform::DateTime GetPreviousRerollTime() const {
        return platform::DateTime::FromPacked(previousReRollResetTime);
    }
    void SetLastRerollTime(platform::DateTime time) { previousReRollResetTime = time.ToPacked(); }
    std::int64_t PackedPreviousRerollTime() const { return previousReRollResetTime; }
    void SetPackedPreviousRerollTime(std::int64_t packed) { previousReRollResetTime = packed; }

  private:
    std::int64_t previousReRollResetTime = 0;
};

}  // namespace game
