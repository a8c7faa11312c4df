// Cost of the daily challenges where the game pays it: a stat report (sent by every lap, merge,
// purchase and tap, and counted with the cohort on), and a save of the challenge file (on every
// focus loss and quit), against the shipped configuration.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/loop/headless_loop.h"
#include "engine/scene/world.h"
#include "game/ads/cohorts.h"
#include "game/infra/device.h"
#include "game/rewards/challenges/challenge_custom_value.h"
#include "game/rewards/challenges/challenge_data_controller.h"
#include "game/rewards/challenges/challenge_json.h"
#include "game/rewards/challenges/challenge_save_data.h"
#include "game/rewards/daily_challenge_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace {

using game::DailyChallengeManager;
using game::StatOptions;

// The engine on the shipped challenges, in a throw-away data folder.
class Challenges {
  public:
    explicit Challenges(bool cohortOn) : folder_(MakeFolder()), preferences_(folder_), clock_(Start()) {
        engine::Log::SetStderrEnabled(false);
        DailyChallengeManager::Reset();
        game::Cohorts::SwitchOffAll();
        if (cohortOn) game::Cohorts::SwitchOn(game::Cohorts::kTimelyChallenges);
        world_.CreateObject("Kinds")->AddComponent<game::HighestUnlockedCar>();
        engine::HeadlessLoop(world_).Frames(1);
        DailyChallengeManager::InitializeDailyChallengeManager();
    }
    ~Challenges() {
        DailyChallengeManager::Reset();
        game::Cohorts::SwitchOffAll();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

  private:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "carmerge-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return pattern;
    }
    static platform::DateTime Start() { return platform::DateTime(2026, 12, 23, 12, 0, 0); }

    std::filesystem::path folder_;
    platform::Preferences preferences_;
    platform::ManualClock clock_;
    game::Device::Scope scope_{
        game::DeviceServices{.preferences = &preferences_, .clock = &clock_, .dataFolder = folder_}};
    engine::World world_;
};

// A lap report that no slot counts (the slots' stats are whatever was drawn), with the refresh it
// runs first.
void BM_StatReport(benchmark::State& state) {
    Challenges challenges(state.range(0) != 0);
    for (auto _ : state) DailyChallengeManager::UpdateStat(StatOptions::LapDriven, 1, 0);
    state.SetLabel(state.range(0) != 0 ? "cohort on" : "cohort off");
}
BENCHMARK(BM_StatReport)->Arg(0)->Arg(1);

void BM_SaveChallengeFile(benchmark::State& state) {
    Challenges challenges(true);
    for (auto _ : state) DailyChallengeManager::SaveChallengeData();
}
BENCHMARK(BM_SaveChallengeFile)->Unit(benchmark::kMicrosecond);

void BM_ChallengeStateToJson(benchmark::State& state) {
    Challenges challenges(true);
    const game::ChallengeSaveData& data = *DailyChallengeManager::GetSaveData();
    for (auto _ : state) benchmark::DoNotOptimize(game::ToJsonText(data));
}
BENCHMARK(BM_ChallengeStateToJson)->Unit(benchmark::kMicrosecond);

}  // namespace
