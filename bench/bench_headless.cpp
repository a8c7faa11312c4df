// The headless game at its busiest: a full parking grid and ten cars racing, set up through the
// automation protocol as a tester would. Measures one frame of the whole game (frames per second
// = 1 / time), `frames 36000` through the protocol (with particles and trails, and without them
// as `carmerge headless` plays a script that takes no screenshot), and one `state` answer.
#include <benchmark/benchmark.h>

#include "busy_game.h"
#include "engine/render/drawing.h"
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

// Ten minutes of play in one command; the counter is game frames per second of real time.
void BM_ProtocolFrames36000(benchmark::State& state) {
    bench::BusyGame& game = Game();
    game.world.Service<engine::Drawing>().SetEnabled(state.range(0) != 0);
    for (auto _ : state) game.session->Execute("frames 36000");
    game.world.Service<engine::Drawing>().SetEnabled(true);
    state.counters["fps"] =
        benchmark::Counter(36000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["racers"] = static_cast<double>(game::RaceController::Instance->activeRacers.size());
}
BENCHMARK(BM_ProtocolFrames36000)->ArgName("drawn")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_StateJson(benchmark::State& state) {
    bench::BusyGame& game = Game();
    for (auto _ : state) benchmark::DoNotOptimize(game.commands->StateJson());
}
BENCHMARK(BM_StateJson)->Unit(benchmark::kMicrosecond);

}  // namespace
