// Drawing the game at its busiest — a full parking grid and ten cars racing, set up through the
// automation protocol as a tester would — with SDL's software renderer at 540×960, headless. One
// iteration is a whole window frame: the game's update plus the drawing (frames per second =
// 1 / time); the drawing alone is measured too.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/automation/automation_session.h"
#include "app/automation/game_commands.h"
#include "app/render/offscreen_renderer.h"
#include "app/render/scene_renderer.h"
#include "app/render/sprite_textures.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/core/game_controller.h"
#include "game/infra/device.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/race_controller.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "scenes/area_scene.h"

namespace {

struct BusyPicture {
    std::filesystem::path folder;
    platform::ManualClock clock{platform::DateTime(2026, 12, 23, 12, 0, 0)};
    std::unique_ptr<platform::Preferences> preferences;
    std::unique_ptr<game::Device::Scope> device;
    engine::World world;
    std::unique_ptr<app::AutomationSession> session;
    std::unique_ptr<app::GameCommands> commands;
    app::OffscreenRenderer renderer{540, 960};
    app::SceneRenderer::Stats stats;

    BusyPicture() {
        engine::Log::SetStderrEnabled(false);
        folder = std::filesystem::temp_directory_path() / "carmerge-bench-render";
        std::filesystem::create_directories(folder);
        preferences = std::make_unique<platform::Preferences>(folder);
        device =
            std::make_unique<game::Device::Scope>(game::DeviceServices{preferences.get(), &clock, folder});
        app::RegisterArtSizes(world);
        scenes::RegisterGameScenes(world, scenes::DefaultArea());
        world.LoadScene(0);
        session = std::make_unique<app::AutomationSession>(world, clock);
        commands = std::make_unique<app::GameCommands>(*session);
        session->Execute("frames 2");
        game::GameController& gc = *game::GameController::Instance;
        gc.SetCurrCurrency(game::Value(1e12));
        for (int level = 2; level <= 12; ++level) gc.SetCurrLevel(level);  // 15 spots, 10 places on the track
        session->Execute("frames 2");
        for (int i = 0; i < 15; ++i) session->Execute("tap buy");
        session->Execute("seconds 1");
        for (int i = 0; i < 10; ++i) session->Execute("drag spot:" + std::to_string(i) + " start");
        session->Execute("seconds 8");  // everyone on the lap path
        // As the window does before its first frame.
        renderer.scene().textures().PaintAll();
        renderer.Draw(world);
    }
    ~BusyPicture() {
        commands.reset();
        session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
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
