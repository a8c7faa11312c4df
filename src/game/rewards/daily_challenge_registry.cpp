// The registries of custom values and reward kinds, by name.
#include "engine/core/log.h"
#include "game/rewards/challenges/challenge_engine_state.h"
#include "game/rewards/challenges/challenge_error.h"
#include "game/rewards/daily_challenge_manager.h"

namespace game {
namespace {

// Adds the component under its name and returns whether the name is now its own. An absent name is
// added and an entry whose component has gone is taken over. Registering the same component twice
// changes nothing and still gives true; only a different component that is still there gives
// false.
template <class T>
bool Register(std::map<std::string, engine::Ref<T>, std::less<>>& registry, T& component) {
    const std::string name = component.Name();
    auto [entry, added] = registry.try_emplace(name, &component);
    if (added) return true;
    if (!entry->second) {
        // The one registered before has gone without withdrawing: this one takes its place.
        entry->second = &component;
        return true;
    }
    return entry->second.get() == &component;
}

// Looks the entry up by the component's current name, so the name must be the same as when it was
// registered. An entry whose component has gone is erased too, whoever releases the name.
template <class T>
void Release(std::map<std::string, engine::Ref<T>, std::less<>>& registry, T& component) {
    auto entry = registry.find(component.Name());
    // A second component of a kind never took the name, so it cannot take it from the first.
    if (entry != registry.end() && (!entry->second || entry->second.get() == &component))
        registry.erase(entry);
}

}  // namespace

void DailyChallengeManager::RegisterChallenge(ChallengeCustomValue& value) {
    State& s = state();
    // Outside the cohort the registry is left untouched, and nothing is logged.
    if (!s.challengesActive) return;
    if (!Register(s.customValues, value)) {
        engine::Log::Error("Challenge type " + value.Name() +
                           " is registered already: one of each kind at a time");
        return;
    }
    engine::Log::Info("Registering challenge type:" + value.Name() +
                      " customValueTypes size:" + std::to_string(s.customValues.size()));
}

void DailyChallengeManager::ReleaseChallenge(ChallengeCustomValue& value) {
    State& s = state();
    if (!s.challengesActive) return;
    Release(s.customValues, value);
    engine::Log::Info("Released challenge type:" + value.Name() +
                      " customValueTypes size:" + std::to_string(s.customValues.size()));
}

void DailyChallengeManager::RegisterReward(RewardCustomValue& kind) {
    State& s = state();
    if (!s.challengesActive) return;
    if (!Register(s.customRewards, kind)) {
        engine::Log::Error("Reward type " + kind.Name() +
                           " is registered already: one of each kind at a time");
        return;
    }
    engine::Log::Info("Registering reward type:" + kind.Name() +
                      " customRewardTypes size:" + std::to_string(s.customRewards.size()));
}

void DailyChallengeManager::ReleaseReward(RewardCustomValue& kind) {
    State& s = state();
    if (!s.challengesActive) return;
    Release(s.customRewards, kind);
    engine::Log::Info("Released reward type:" + kind.Name() +
                      " customRewardTypes size:" + std::to_string(s.customRewards.size()));
}

// Throws when the name has no live component, so a caller inside the engine cannot mistake a
// missing value for a real 0. Callers from outside go through GetChallengeValueByName, which puts
// the guard around it.
float DailyChallengeManager::ChallengeValue(const std::string& name) {
    engine::Log::Info("Getting challenge custom value: " + name);
    ChallengeCustomValue* value = GetChallengeValueObjectByName(name);
    if (!value)
        throw ChallengeError("Custom challenge value type :" + name +
                             " could not be found, must be active in the scene");
    return value->GetValue();
}

float DailyChallengeManager::GetChallengeValueByName(const std::string& name) {
    // Stays 0 if the lookup throws before the assignment, so a 0 returned here can mean either a
    // failed lookup or a real value of 0.
    float value = 0;
    GuardChallengeCall("GetChallengeValueByName", [&] { value = ChallengeValue(name); });
    return value;
}

// Gives null both for a name that was not registered and for one whose component has gone without
// withdrawing, so callers need only the one test.
ChallengeCustomValue* DailyChallengeManager::GetChallengeValueObjectByName(const std::string& name) {
    State& s = state();
    auto entry = s.customValues.find(name);
    return entry == s.customValues.end() ? nullptr : entry->second.get();
}

// Null has three causes here: the player is outside the cohort, the name is unknown, or the
// component behind it has gone.
RewardCustomValue* DailyChallengeManager::GetRewardValueByName(const std::string& name) {
    State& s = state();
    if (!s.challengesActive) return nullptr;
    auto entry = s.customRewards.find(name);
    return entry == s.customRewards.end() ? nullptr : entry->second.get();
}

}  // namespace game
