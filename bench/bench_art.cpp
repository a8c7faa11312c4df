// Cost of painting the game's art at start-up: the whole catalogue (every car level, bay, icon and
// particle) on one thread, on worker threads, and from the cache of painted pictures; single
// pictures, the track at play-field scale, and the painter's basic operations. The contact sheet
// benchmark also leaves the whole catalogue on one sheet (art_sheet.png, or $CARMERGE_ART_SHEET)
// so the art can be looked over after any change.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/art/art_cache.h"
#include "app/art/contact_sheet.h"
#include "app/art/painter.h"
#include "app/art/png_file.h"
#include "app/art/sprite_catalogue.h"
#include "app/art/track_art.h"

namespace {

using namespace app::art;

// A lap about the size of a play field's track: 6 by 5 world units with a chicane.
std::vector<Point> TypicalLoop() {
    return {{-2.2f, 3.2f}, {2.2f, 3.2f},   {2.6f, 1.0f},   {2.2f, -1.2f},
            {0.6f, -1.6f}, {-0.2f, -0.4f}, {-1.6f, -1.4f}, {-2.6f, 0.6f}};
}

void BM_PaintWholeCatalogue(benchmark::State& state) {
    const std::vector<std::string> names = SpriteNames();
    size_t pixels = 0;
    for (auto _ : state) {
        for (const std::string& name : names) {
            Image image = PaintSprite(name);
            pixels += static_cast<size_t>(image.width()) * image.height();
            benchmark::DoNotOptimize(image.data());
        }
    }
    state.counters["sprites"] = static_cast<double>(names.size());
    state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PaintWholeCatalogue)->Unit(benchmark::kMillisecond);

// As the window paints it when the cache has nothing: several pictures at once.
void BM_PaintWholeCatalogueOnWorkers(benchmark::State& state) {
    const std::vector<std::string> names = SpriteNames();
    for (auto _ : state) benchmark::DoNotOptimize(PaintSprites(names, ArtCache({})).data());
}
BENCHMARK(BM_PaintWholeCatalogueOnWorkers)->Unit(benchmark::kMillisecond)->UseRealTime();

// As the window takes it on every later start: read back from the cache.
void BM_LoadWholeCatalogueFromCache(benchmark::State& state) {
    const std::vector<std::string> names = SpriteNames();
    std::filesystem::path root = std::filesystem::temp_directory_path() / "carmerge-bench-art-cache";
    ArtCache cache(root);
    PaintSprites(names, cache);
    for (auto _ : state) benchmark::DoNotOptimize(PaintSprites(names, cache).data());
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}
BENCHMARK(BM_LoadWholeCatalogueFromCache)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ContactSheet(benchmark::State& state) {
    const std::vector<std::string> names = SpriteNames();
    Image sheet;
    for (auto _ : state) sheet = ContactSheet(names, 10);
    const char* where = std::getenv("CARMERGE_ART_SHEET");
    SavePng(sheet, where && *where ? where : "art_sheet.png");
}
BENCHMARK(BM_ContactSheet)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole start-up job: catalogue plus the track.
void BM_PaintCatalogueAndTrack(benchmark::State& state) {
    const std::vector<std::string> names = SpriteNames();
    for (auto _ : state) {
        for (const std::string& name : names) benchmark::DoNotOptimize(PaintSprite(name).data());
        benchmark::DoNotOptimize(PaintTrack(TypicalLoop(), 80).image.data());
    }
}
BENCHMARK(BM_PaintCatalogueAndTrack)->Unit(benchmark::kMillisecond);

void BM_PaintParkedCar(benchmark::State& state) {
    const std::string name = "car_iso_" + std::to_string(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(PaintSprite(name).data());
}
BENCHMARK(BM_PaintParkedCar)->Arg(0)->Arg(19)->Arg(29)->Unit(benchmark::kMicrosecond);

void BM_PaintRacingCar(benchmark::State& state) {
    const std::string name = "car_top_" + std::to_string(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(PaintSprite(name).data());
}
BENCHMARK(BM_PaintRacingCar)->Arg(0)->Arg(29)->Unit(benchmark::kMicrosecond);

// Pixels per world unit: the play field's scale and twice it for a sharp high-density screen.
void BM_PaintTrack(benchmark::State& state) {
    const float ppu = static_cast<float>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(PaintTrack(TypicalLoop(), ppu).image.data());
}
BENCHMARK(BM_PaintTrack)->Arg(80)->Arg(160)->Unit(benchmark::kMillisecond);

void BM_FillCircle(benchmark::State& state) {
    const float r = static_cast<float>(state.range(0));
    Painter painter(256, 256);
    Path circle(Circle({128, 128}, r));
    for (auto _ : state) painter.Fill(circle, Color{1, 0, 0, 0.5f});
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FillCircle)->Arg(16)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_FillCircleWithGradient(benchmark::State& state) {
    Painter painter(256, 256);
    Path circle(Circle({128, 128}, 100));
    Paint gradient = Paint::Radial({110, 110}, 120, Color::White(), Color{0, 0, 1, 1});
    for (auto _ : state) painter.Fill(circle, gradient);
}
BENCHMARK(BM_FillCircleWithGradient)->Unit(benchmark::kMicrosecond);

void BM_StrokePolyline(benchmark::State& state) {
    Painter painter(256, 256);
    Polyline wave;
    for (int i = 0; i <= 64; ++i)
        wave.push_back(
            {8 + 3.75f * static_cast<float>(i), 128 + 80 * std::sin(static_cast<float>(i) * 0.3f)});
    for (auto _ : state) painter.Stroke(wave, false, 8, Color::Black());
}
BENCHMARK(BM_StrokePolyline)->Unit(benchmark::kMicrosecond);

void BM_SoftShadow(benchmark::State& state) {
    const float softness = static_cast<float>(state.range(0));
    Painter painter(256, 256);
    Path box(RoundedRect(48, 48, 160, 120, 24));
    for (auto _ : state) painter.DropShadow(box, 0, 6, softness, Color{0, 0, 0, 0.4f});
}
BENCHMARK(BM_SoftShadow)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
