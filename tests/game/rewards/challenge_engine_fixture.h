#pragma once
// The challenge engine on a scene with the kinds it reads and pays through: the custom value
// "HighestUnlockedCar" (set by the test) and recording reward kinds under the game's three names.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/loop/headless_loop.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/rewards/challenges/challenge_save_data.h"
#include "game/rewards/daily_challenge_manager.h"
#include "support/challenge_sandbox.h"
#include "support/log_capture.h"

namespace testing_support {

class ChallengeEngineTest : public ::testing::Test {
  protected:
    using Manager = game::DailyChallengeManager;

    explicit ChallengeEngineTest(bool cohortOn = true) : sandbox(cohortOn) {
        engine::Random::Shared().Seed(7);
        engine::GameObject* kinds = world.CreateObject("ChallengeKinds");
        highest = kinds->AddComponent<FakeCustomValue>("HighestUnlockedCar", 3);
        coins = kinds->AddComponent<RecordingReward>("CurrencyReward");
        speedUps = kinds->AddComponent<RecordingReward>("FreeHypermodeReward");
        crates = kinds->AddComponent<RecordingReward>("MassCrateDropReward");
        loop.Frames(1);  // they register as they start
    }

    // Installs the configuration and starts the engine on it.
    void Start(game::ChallengeData configuration) {
        game::ChallengeData::Install(std::move(configuration));
        Manager::InitializeDailyChallengeManager();
    }
    // As after a restart of the app: the engine forgets everything but its file, and the kinds of
    // the scene register again.
    void Restart() {
        Manager::Reset();
        for (game::ChallengeCustomValue* value : world.FindObjectsOfType<game::ChallengeCustomValue>())
            value->RegisterToManager();
        for (game::RewardCustomValue* kind : world.FindObjectsOfType<game::RewardCustomValue>())
            kind->RegisterToManager();
    }
    // As on a device that never ran the challenges: no state, no file, no mark.
    void Fresh() {
        sandbox.preferences.DeleteAll();
        std::filesystem::remove(sandbox.ChallengeFile());
        Restart();
    }
    game::ChallengeSaveData& Data() { return *Manager::GetSaveData(); }
    game::ActiveChallenge& Slot(int index) { return Data().activeChallenges.at(static_cast<size_t>(index)); }
    void Report(game::StatOptions stat, double value = 1, int second = 0) {
        Manager::UpdateStat(stat, value, second);
    }
    // Completes the slot by reports of its own stat.
    void Complete(int index) {
        game::ActiveChallenge& slot = Slot(index);
        const auto stat = game::StatOptionsNamed(slot.challenge.statType);
        ASSERT_TRUE(stat.has_value());
        Report(*stat, slot.finalChallengeGoal, static_cast<int>(slot.finalSecondValue));
        ASSERT_TRUE(Slot(index).completed);
    }
    void PassMinutes(double minutes) { sandbox.clock.AdvanceSeconds(minutes * 60); }

    ChallengeSandbox sandbox;
    LogCapture log;
    engine::World world;
    engine::HeadlessLoop loop{world};
    FakeCustomValue* highest = nullptr;
    RecordingReward* coins = nullptr;
    RecordingReward* speedUps = nullptr;
    RecordingReward* crates = nullptr;
};

}  // namespace testing_support
