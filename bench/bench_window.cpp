// The game in its real window with a full parking grid: the share of one core it takes (process CPU
// time over wall time), left alone with nobody racing while nothing on screen changes, and with
// ten cars racing, when every frame is drawn. Run it under a display, e.g.
// xvfb-run -a -s "-screen 0 640x1000x24" build/release/bench/bench_window;
// CARMERGE_IDLE_SECONDS sets how long each watches (20 s by default). The log names the renderer.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>

#include "app/window/game_window.h"
#include "busy_game.h"
#include "engine/core/log.h"

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void WatchWindow(benchmark::State& state, int racers) {
    bench::BusyGame game("carmerge-bench-window", racers);
    engine::Log::SetStderrEnabled(true);  // which renderer draws
    app::WindowOptions options;
    app::GameWindow window(game.world, options);
    if (!window.ok()) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    for (int i = 0; i < 30; ++i) window.RunOnce();  // settled, and the first frames drawn
    const char* setting = std::getenv("CARMERGE_IDLE_SECONDS");
    double watch = setting && std::atof(setting) > 0 ? std::atof(setting) : 20;
    double cpu = 0, wall = 0;
    std::int64_t shown = window.framesShown(), stepped = window.framesStepped();
    for (auto _ : state) {
        double cpuStart = CpuSeconds();
        auto start = std::chrono::steady_clock::now();
        std::chrono::duration<double> elapsed{};
        while (elapsed.count() < watch && window.RunOnce())
            elapsed = std::chrono::steady_clock::now() - start;
        cpu += CpuSeconds() - cpuStart;
        wall += elapsed.count();
    }
    state.counters["core%"] = 100 * cpu / wall;
    state.counters["stepped"] = static_cast<double>(window.framesStepped() - stepped);
    state.counters["drawn"] = static_cast<double>(window.framesShown() - shown);
}

void BM_IdleWindowFullGrid(benchmark::State& state) {
    WatchWindow(state, 0);
}
BENCHMARK(BM_IdleWindowFullGrid)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_BusyWindowFullGridTenRacers(benchmark::State& state) {
    WatchWindow(state, 10);
}
BENCHMARK(BM_BusyWindowFullGridTenRacers)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
