#pragma once
// The authored configuration of the daily challenges: the pool the slots draw from, how many slots
// there are and how long a claimed slot rests, the rerolls per day and the main rewards. It ships
// as the resource "ChallengeData" (assets/ChallengeData.json), read on first use and kept.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/rewards/challenges/challenge_records.h"

namespace game {

class ChallengeData {
  public:
    static constexpr const char* kResourceName = "ChallengeData";

    std::vector<Challenge> challenges;
    std::int32_t challengeResetTime = 0;  // minutes
    std::int32_t dailyChallengeAmount = 0;
    bool preventActiveDuplicates = false;
    bool rerollAvailable = false;
    std::int32_t dailyRerolls = 1;
    bool mainRewardActive = false;
    bool mainRewardRandomOrder = false;
    bool mainRewardRepeatPossible = false;
    std::vector<MainRewardData> mainRewards;

    std::int32_t AmountOfDailyChallenges() const { return dailyChallengeAmount; }
    const std::vector<Challenge>& GetAllChallenges() const { return challenges; }
    std::int32_t ChallengeResetTime() const { return challengeResetTime; }
    bool DailyRerollsAvailbe() const { return rerollAvailable; }
    std::int32_t RerollsPerDay() const { return dailyRerolls; }
    bool PreventActiveDuplicates() const { return preventActiveDuplicates; }
    bool MainRewardActive() const { return mainRewardActive; }
    // The authoring tool offers the repeat setting only for main rewards drawn at random.
    bool ShowRepeatsSetting() const { return mainRewardActive && mainRewardRandomOrder; }

    // The configuration: the resource, read on first use. A resource that cannot be read or
    // understood is logged with every problem and gives a configuration with no slots.
    static const ChallengeData& Instance();
    // Puts a configuration in the resource's place (tools and tests); after Forget the next use
    // reads the resource again.
    static void Install(ChallengeData data);
    static void Forget();
};

struct ChallengeDataReading {
    ChallengeData data;
    std::vector<std::string> problems;  // what was wrong, each naming where; empty when all was well
};

// Reads the configuration's JSON. Whatever is malformed is named in `problems`: a bad member keeps
// its default, a bad challenge or main reward is left out, and a main reward switched on without
// any main rewards is switched off.
ChallengeDataReading ReadChallengeData(std::string_view json);

}  // namespace game
