#pragma once
// The challenge engine's state, shared by its source files (daily_challenge_manager*.cpp) only.
#include <map>
#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/rewards/challenges/challenge_custom_value.h"
#include "game/rewards/challenges/challenge_save_data.h"
#include "game/rewards/challenges/reward_custom_value.h"
#include "game/rewards/daily_challenge_manager.h"
#include "platform/date_time.h"

namespace game {

struct DailyChallengeManager::State {
    std::optional<ChallengeSaveData> challengeSaveData;
    std::map<std::string, engine::Ref<ChallengeCustomValue>, std::less<>> customValues;
    std::map<std::string, engine::Ref<RewardCustomValue>, std::less<>> customRewards;
    bool initialized = false;
    bool challengesActive = false;
    engine::Signal<> challengeCompletedEvent;
};

namespace challenge_engine {

// "Now" on the game's clock.
platform::DateTime Now();
// As the log lines write them.
const char* TrueFalse(bool value);
std::string DateText(platform::DateTime time);

}  // namespace challenge_engine

}  // namespace game
