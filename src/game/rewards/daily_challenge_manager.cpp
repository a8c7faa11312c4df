// The engine's state, start-up, saving, stat reports and refresh.
#include "game/rewards/daily_challenge_manager.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/ads/advertising.h"
#include "game/ads/cohorts.h"
#include "game/infra/device.h"
#include "game/rewards/challenges/challenge_data.h"
#include "game/rewards/challenges/challenge_data_controller.h"
#include "game/rewards/challenges/challenge_engine_state.h"
#include "game/rewards/challenges/challenge_error.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace game {

namespace challenge_engine {

platform::DateTime Now() {
    return Device::Clock().Now();
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// The usual text is 19 characters long, and snprintf cuts off whatever would not fit the buffer.
std::string DateText(platform::DateTime time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    return text;
}

}  // namespace challenge_engine

using challenge_engine::Now;

namespace {

// The state of the run, made on first use, when the cohort is asked.
std::unique_ptr<DailyChallengeManager::State>& Held() {
    // Handed out by reference, so that state() can fill the pointer and Reset() can empty the same
    // one.
    static std::unique_ptr<DailyChallengeManager::State> held;
    return held;
}

}  // namespace

// The cohort is asked once for each state, and the answer holds until Reset(), even if the
// player's cohort changes in between.
DailyChallengeManager::State& DailyChallengeManager::state() {
    std::unique_ptr<State>& held = Held();
    if (!held) {
        held = std::make_unique<State>();
        held->challengesActive = Plinthkit::IsPlayerPartOfCohort(Cohorts::kTimelyChallenges);
    }
    return *held;
}

// The next call of state() builds an empty state and asks for the cohort again. Completion
// listeners go with the old state, and references or save data pointers taken from it are no
// longer valid.
void DailyChallengeManager::Reset() {
    Held().reset();
}

// Kept apart from the state, so its listeners survive a Reset().
engine::Signal<StatOptions, double, int>& DailyChallengeManager::StatUpdated() {
    static engine::Signal<StatOptions, double, int> updated;
    return updated;
}

bool DailyChallengeManager::ChallengesActive() {
    return state().challengesActive;
}

bool DailyChallengeManager::Initialized() {
    return state().initialized;
}

// The pointer leads into the held state and is null until a state has been loaded or made. Callers
// must not keep it across a Reset().
ChallengeSaveData* DailyChallengeManager::GetSaveData() {
    State& s = state();
    return s.challengeSaveData ? &*s.challengeSaveData : nullptr;
}

// ---- start-up and saving ----

void DailyChallengeManager::InitializeDailyChallengeManager() {
    State& s = state();
    if (s.initialized || !s.challengesActive) return;
    GuardChallengeCall("InitializeDailyChallengeManager", [&s] {
        // Has to come before the mark is set, because loading reads the mark to tell a first start
        // from a lost file. If loading throws, neither the mark nor the initialized flag is set,
        // so a later call can try again.
        LoadChallenges();
        Device::Preferences().SetInt(firstLaunchKey, 1);
        s.initialized = true;
    });
}

void DailyChallengeManager::LoadChallenges() {
    // This only decides whether a missing file is worth a warning. Whether the player goes on or
    // starts afresh depends on the loaded data alone.
    const bool madeBefore = Device::Preferences().HasKey(firstLaunchKey);
    challenges::DataController::LoadResult loaded = challenges::DataController::Load();
    if (loaded.data) {
        // Also without the first-launch mark (preferences lost or reset): the file is the player's
        // state, and starting afresh would write over it.
        state().challengeSaveData = std::move(loaded.data);
        return;
    }
    // The state was made once, but there is nothing usable to go on from: start afresh rather than
    // play on with no challenges (an unreadable file has been kept aside).
    if (madeBefore || loaded.outcome != challenges::DataController::LoadOutcome::Missing)
        engine::Log::Warning(loaded.outcome == challenges::DataController::LoadOutcome::Missing
                                 ? "The challenge file is missing: starting new daily challenges"
                                 : "The challenge file is unreadable: starting new daily challenges");
    InitChallenges();
}

// Builds a new state in a local variable: first the main reward, then the rerolls, then the slots,
// and last the numbers for all of them.
void DailyChallengeManager::InitChallenges() {
    const ChallengeData& config = ChallengeData::Instance();
    ChallengeSaveData data;
    data.mainRewardProgress = 0;
    const auto& mainRewards = config.mainRewards;
    if (config.mainRewardRandomOrder && !mainRewards.empty()) {
        data.mainRewardIndex = engine::Random::Shared().Range(0, static_cast<int>(mainRewards.size()));
        data.currentReward = mainRewards[static_cast<size_t>(data.mainRewardIndex)];
    } else {
        data.mainRewardIndex = 0;
    }
    engine::Log::Info("InitChallenges! reward index:" + std::to_string(data.mainRewardIndex) +
                      " ChallengeData.Instance.mainRewardRandomOrder:" +
                      challenge_engine::TrueFalse(config.mainRewardRandomOrder));
    // An empty reward list switches the main reward off for this state, which also keeps the index
    // below from reaching into an empty list.
    data.mainRewardActive = config.MainRewardActive() && !mainRewards.empty();
    if (data.mainRewardActive) data.currentReward = mainRewards[static_cast<size_t>(data.mainRewardIndex)];
    data.reRollsActive = config.DailyRerollsAvailbe();
    if (data.reRollsActive) ResetRerolls(data);

    const platform::DateTime now = Now();
    for (int i = 0; i < config.AmountOfDailyChallenges(); ++i) {
        // The held state is not set yet, so the draw gets the slots made so far. With duplicates
        // prevented, three slots need at least three eligible challenges; otherwise the draw
        // throws and no state is taken.
        Challenge drawn = GetUnlockedChallenge(data.activeChallenges);
        data.activeChallenges.emplace_back(std::move(drawn), false, now, i, false, false);
    }
    GetChallengeData(data);
    // Only a whole state is taken: one that failed half-way is drawn again at the next start.
    state().challengeSaveData = std::move(data);
    // Printing and saving both fetch the data through GetSaveData(), so they must follow the
    // assignment above.
    DebugPrintActiveChallenges();
    SaveChallenges();
}

// True also when there is no state, since then there is nothing to write.
bool DailyChallengeManager::SaveChallenges() {
    ChallengeSaveData* data = GetSaveData();
    if (!data) return true;
    engine::Log::Info("Starting SaveChallenges! first challenge:" +
                      (data->activeChallenges.empty()
                           ? std::string()
                           : data->activeChallenges.front().challenge.challengeName));
    return challenges::DataController::Save(*data);
}

bool DailyChallengeManager::SaveChallengeData() {
    if (!state().challengesActive) return true;
    // Starts as false, so a save that is cut short by an error is not taken for a finished one.
    bool saved = false;
    GuardChallengeCall("SaveChallengeData", [&saved] { saved = SaveChallenges(); });
    return saved;
}

// ---- stat reports ----

void DailyChallengeManager::UpdateStat(StatOptions statName, double value, int secondValue) {
    // Sent before the checks, so listeners hear of every report, also for players outside the
    // cohort and before start-up.
    StatUpdated().Emit(statName, value, secondValue);
    State& s = state();
    if (!s.challengesActive || !s.initialized || !s.challengeSaveData) return;
    GuardChallengeCall("UpdateStat", [&] {
        // Rested slots are refilled first, so this same report can already count towards their new
        // challenges.
        RefreshSlots();
        const std::string_view stat = StatOptionsName(statName);
        ChallengeSaveData& data = *s.challengeSaveData;
        // By index: a listener of the completion may change the slots.
        for (size_t i = 0; i < data.activeChallenges.size(); ++i) {
            ActiveChallenge& slot = data.activeChallenges[i];
            if (slot.completed || slot.coolDownActive || slot.challenge.statType != stat) continue;
            // The second value must match exactly: a challenge set to 5 ignores reports that carry
            // 4 or 6.
            if (slot.challenge.hasSecondValue && slot.finalSecondValue != secondValue) continue;
            // Fill adds the reports up, while the other types take the latest one as the progress,
            // which can therefore fall. Reports of 3 and then 2 make 5 for Fill and 2 otherwise.
            if (slot.challenge.challengeType == ChallengeTypes::Fill) {
                slot.challengeProgress += value;
            } else {
                slot.challengeProgress = value;
            }
            // The fraction is dropped, so a goal of 12.8 is reached at 12.
            const double goal = std::trunc(slot.finalChallengeGoal);
            if (slot.challengeProgress >= goal) {
                slot.completed = true;
                // Progress beyond the goal is cut off, so a finished slot shows exactly its whole
                // goal.
                slot.challengeProgress = goal;
                // Copied before the event goes out, because a listener may change the slots and
                // leave the reference pointing at something else.
                const std::string name = slot.challenge.challengeName;
                s.challengeCompletedEvent.Emit();
                engine::Log::Info("Challenge " + name +
                                  " Completed! Waiting till reward is claimed on reward screen!");
            }
        }
    });
}

// The subscription belongs to the current state, so after a Reset() a listener has to be added
// again.
engine::Connection DailyChallengeManager::AddOnChallengeCompleteListener(std::function<void()> callback) {
    return state().challengeCompletedEvent.Subscribe(std::move(callback));
}

// ---- refresh ----

void DailyChallengeManager::UpdateDailyChallenges() {
    State& s = state();
    if (!s.challengesActive || !s.challengeSaveData) return;
    GuardChallengeCall("UpdateDailyChallenges", [] { RefreshSlots(); });
}

// Gives each slot whose rest is over a new challenge, then refills the rerolls if a new day has
// begun. It dereferences the save data unchecked, so callers make sure there is some.
void DailyChallengeManager::RefreshSlots() {
    ChallengeSaveData& data = *state().challengeSaveData;
    const platform::DateTime now = Now();
    for (size_t i = 0; i < data.activeChallenges.size(); ++i) {
        ActiveChallenge& slot = data.activeChallenges[i];
        // Only a slot that is finished, claimed and resting is due, and it is due from the exact
        // reset time on.
        if (!(slot.coolDownActive && slot.completed && slot.collected) || now < slot.GetResetTime()) continue;
        // A successful draw clears the three flags, so the slot is not picked again at the next
        // refresh. A failed draw throws and leaves the slot unchanged and still due.
        GetNewChallenge(slot);
        engine::Log::Info("Challenge slot:" + std::to_string(i) +
                          " updated new Challenge:" + slot.challenge.challengeName);
    }
    const platform::DateTime today = now.Date();
    // The last refill is stored as a date, so this counts calendar days, not 24-hour spans: after
    // a refill at 23:50, a refresh at 00:10 finds one day. A clock set back gives a negative
    // number and no refill.
    const double days = today.SecondsSince(data.GetPreviousRerollTime()) / 86400.0;
    if (std::trunc(days) > 0) ResetRerolls(data);
}

void DailyChallengeManager::ResetRerolls(ChallengeSaveData& data) {
    // The count is set, not added to, so rerolls left over from an earlier day are not carried
    // forward.
    data.reRollsRemaining = ChallengeData::Instance().RerollsPerDay();
    data.SetLastRerollTime(Now().Date());
}

// True as soon as one finished slot still waits for its claim, not only when all slots are
// finished.
bool DailyChallengeManager::ChallengesCompleted() {
    ChallengeSaveData* data = GetSaveData();
    if (!state().challengesActive || !data) return false;
    for (const ActiveChallenge& slot : data->activeChallenges)
        if (slot.completed && !slot.collected) return true;
    return false;
}

int DailyChallengeManager::GetAvailableRerolls() {
    ChallengeSaveData* data = GetSaveData();
    if (!state().challengesActive || !data) return 0;
    return data->reRollsRemaining;
}

// Returns the longest wait left among the resting slots, in seconds: with 60 and 300 left it gives
// 300. Slots already due add nothing, and 0 also stands for no resting slot or no state.
float DailyChallengeManager::GetEarliestChallengeTime() {
    ChallengeSaveData* data = GetSaveData();
    if (!state().challengesActive || !data) return 0;
    const platform::DateTime now = Now();
    double longest = 0;
    for (const ActiveChallenge& slot : data->activeChallenges) {
        if (!(slot.coolDownActive && slot.completed && slot.collected)) continue;
        const double left = slot.GetResetTime().SecondsSince(now);
        if (left > longest) longest = left;
    }
    return static_cast<float>(longest);
}

void DailyChallengeManager::DebugPrintActiveChallenges() {
    ChallengeSaveData* data = GetSaveData();
    if (!data) return;
    using challenge_engine::TrueFalse;
    for (const ActiveChallenge& slot : data->activeChallenges) {
        engine::Log::Info("Challenge running!:" + slot.challenge.challengeName +
                          " Progress:" + GeneralNumberText(slot.challengeProgress) +
                          " Goal:" + GeneralNumberText(slot.finalChallengeGoal) +
                          " reward:" + GeneralNumberText(slot.finalRewardValue) + " completed:" +
                          TrueFalse(slot.completed) + " collected:" + TrueFalse(slot.collected) +
                          " Waiting for timing:" + TrueFalse(slot.coolDownActive) +
                          " unlockTime:" + challenge_engine::DateText(slot.GetResetTime()));
    }
}

}  // namespace game
