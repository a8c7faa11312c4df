// Drawing the game at its busiest — a full parking grid and ten cars racing, set up through the
// automation protocol as a tester would — with SDL's software renderer at 540×960, headless. One
// iteration is a whole window frame: the game's update plus the drawing (frames per second =
// 1 / time); the drawing alone is measured too.
#include <benchmark/benchmark.h>

#include "app/render/offscreen_renderer.h"
#include "app/render/scene_renderer.h"
#include "busy_game.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/race_controller.h"

namespace {

struct BusyPicture {
    bench::BusyGame game{"carmerge-bench-render"};
    engine::World& world = game.world;
    app::OffscreenRenderer renderer{540, 960};
    app::SceneRenderer::Stats stats;

    BusyPicture() {
        // As the window does before its first frame.
        renderer.scene().textures().PaintAll();
        renderer.Draw(world);
    }
};

BusyPicture& Picture() {
    static BusyPicture picture;
    return picture;
}

void Report(benchmark::State& state, BusyPicture& p) {
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["racers"] = static_cast<double>(game::RaceController::Instance->activeRacers.size());
    state.counters["parked"] = game::ParkingController::Instance->GetCarCount();
    state.counters["drawn"] = p.stats.drawn;
}

void BM_UpdateAndRenderFullGridTenRacers(benchmark::State& state) {
    BusyPicture& p = Picture();
    for (auto _ : state) {
        p.world.Step(1.0f / 60);
        p.stats = p.renderer.scene().Draw(p.world);
    }
    Report(state, p);
}
BENCHMARK(BM_UpdateAndRenderFullGridTenRacers)->Unit(benchmark::kMillisecond);

void BM_RenderOnlyFullGridTenRacers(benchmark::State& state) {
    BusyPicture& p = Picture();
    for (auto _ : state) p.stats = p.renderer.scene().Draw(p.world);
    Report(state, p);
}
BENCHMARK(BM_RenderOnlyFullGridTenRacers)->Unit(benchmark::kMillisecond);

}  // namespace
