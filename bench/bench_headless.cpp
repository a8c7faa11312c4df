// The headless game at its busiest: a full parking grid and ten cars racing, set up through the
// automation protocol as a tester would. Measures one frame of the whole game (frames per second
// = 1 / time) and one `state` answer.
#include <benchmark/benchmark.h>

#include "busy_game.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/race_controller.h"

namespace {

bench::BusyGame& Game() {
    static bench::BusyGame game("carmerge-bench-headless");
    return game;
}

void BM_HeadlessFrameFullGridTenRacers(benchmark::State& state) {
    bench::BusyGame& game = Game();
    for (auto _ : state) game.world.Step(1.0f / 60);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["racers"] = static_cast<double>(game::RaceController::Instance->activeRacers.size());
    state.counters["parked"] = game::ParkingController::Instance->GetCarCount();
}
BENCHMARK(BM_HeadlessFrameFullGridTenRacers)->Unit(benchmark::kMicrosecond);

void BM_StateJson(benchmark::State& state) {
    bench::BusyGame& game = Game();
    for (auto _ : state) benchmark::DoNotOptimize(game.commands->StateJson());
}
BENCHMARK(BM_StateJson)->Unit(benchmark::kMicrosecond);

}  // namespace
