// The shop open over the busiest game: a full grid and ten racers whose laps change the money
// every few frames, so the shop sets its thirty rows up again while its balance label counts. One
// frame of the whole game with the shop open, to set beside the same frame with it closed
// (bench_headless).
#include <benchmark/benchmark.h>

#include "busy_game.h"
#include "game/ui/shop_popup_controller.h"

namespace {

bench::BusyGame& Game() {
    static bench::BusyGame game("carmerge-bench-shop");
    return game;
}

void BM_HeadlessFrameShopOpenTenRacers(benchmark::State& state) {
    bench::BusyGame& game = Game();
    game::GameController& gc = *game::GameController::Instance;
    for (int level = 0; level <= 10; ++level) gc.UnlockCar(level, false);
    game.session->Execute("tap shop");
    for (auto _ : state) game.world.Step(1.0f / 60);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["open"] = game::ShopPopupController::Instance->IsOpen();
}
BENCHMARK(BM_HeadlessFrameShopOpenTenRacers)->Unit(benchmark::kMicrosecond);

void BM_ShopSetup(benchmark::State& state) {
    Game();
    game::ShopPopupController& shop = *game::ShopPopupController::Instance;
    for (auto _ : state) shop.SetupShop();
    state.counters["rows"] = shop.RowCount();
}
BENCHMARK(BM_ShopSetup)->Unit(benchmark::kMicrosecond);

}  // namespace
