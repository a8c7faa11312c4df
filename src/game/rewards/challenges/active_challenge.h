#pragma once
// One challenge slot as it runs: the challenge drawn into it (a whole copy, so a later change of
// the configuration leaves it as it was drawn), its progress, the goal, reward and second value
// worked out when it was drawn, and the rest after its reward has been claimed.
#include <cstdint>
#include <string>

#include "game/rewards/challenges/challenge_records.h"
#include "platform/date_time.h"

namespace game {

class ActiveChallenge {
  public:
    ActiveChallenge() = default;
    ActiveChallenge(Challenge challenge, bool coolDownActive, platform::DateTime resetTime,
                    std::int32_t challengeID, bool completed, bool collected);

    bool coolDownActive = false;  // claimed and resting
    Challenge challenge;
    std::int32_t challengeID = 0;  // the slot's index
    bool completed = false;
    bool collected = false;
    double challengeProgress = 0;
    double finalChallengeGoal = 0;
    double finalRewardValue = 0;
    double finalSecondValue = 0;

    // When the rest ends, on the device's clock; stored in the packed form.
    void SetResetTime(platform::DateTime time) { resetTime = time.ToPacked(); }
    platform::DateTime GetResetTime() const { return platform::DateTime::FromPacked(resetTime); }
    std::int64_t PackedResetTime() const { return resetTime; }
    void SetPackedResetTime(std::int64_t packed) { resetTime = packed; }

    // The texts with "{X}" filled in by the goal and, for a challenge with a second value, "{Y}" by
    // that value.
    std::string GetChallengeName() const;
    std::string GetChallengeDescription() const;

  private:
    std::string FillIn(const std::string& text) const;

    std::int64_t resetTime = 0;
};

// A number as the challenge texts show it: 20 as "20", 2.5 as "2.5", with no digit grouping.
std::string GeneralNumberText(double value);

}  // namespace game
