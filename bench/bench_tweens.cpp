// Cost of one tween stage with 500 tweens running on plain objects: moves, lap paths and fades,
// all looping for ever so every frame does the same work. The stage is stepped directly, as the
// world does after its delayed calls, so the figure is the tweens' own cost per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/scene/world.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace {

using namespace engine;

constexpr int kTweens = 500;
constexpr float kFrame = 1.0f / 60.0f;

// A plain object's colour, as a sprite has.
struct Tint : Component {
    Color value = Color::White();
    Color color() const { return value; }
    void SetColor(Color c) { value = c; }
};

enum class Mix { Mixed, Moves, Paths, Fades };

// Eight race points round an oval, like a track.
std::vector<Vec3> Track(float offset) {
    std::vector<Vec3> points;
    for (int i = 1; i <= 8; ++i) {
        float a = static_cast<float>(i) * 3.14159265f / 4;
        points.push_back({offset + 3 * std::cos(a) - 3, 5 * std::sin(a), 0});
    }
    return points;
}

void Populate(World& world, Mix mix) {
    for (int i = 0; i < kTweens; ++i) {
        GameObject* o = world.CreateObject("Car");
        float offset = static_cast<float>(i % 25) * 0.1f;
        o->transform().SetPosition({offset, 0, 0});
        Mix kind = mix == Mix::Mixed ? static_cast<Mix>(1 + i % 3) : mix;
        switch (kind) {
            case Mix::Moves:
                DOMove(o->transform(), {offset + 2, 3, 0}, 0.5f + offset).SetLoops(-1, LoopType::Yoyo);
                break;
            case Mix::Paths:
                DOPath(o->transform(), Track(offset), 3 + offset, {.closed = true, .orientToPath = true})
                    .SetLoops(-1);
                break;
            default:
                DOFade(*o->AddComponent<Tint>(), 0, 0.25f + offset).SetLoops(-1, LoopType::Yoyo);
                break;
        }
    }
}

void BM_TweenStage(benchmark::State& state) {
    World world;
    Populate(world, static_cast<Mix>(state.range(0)));
    TweenManager& tweens = world.Service<TweenManager>();
    tweens.Step(kFrame, kFrame);  // first renders build the paths
    for (auto _ : state) {
        tweens.Step(kFrame, kFrame);
        benchmark::ClobberMemory();
    }
    if (tweens.activeCount() != kTweens) state.SkipWithError("tweens ended during the run");
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenStage)
    ->ArgName("mix")  // 0 mixed thirds, 1 moves, 2 paths, 3 fades
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// Building 500 lap paths as their tweens first render (a scene full of racers restored at once).
void BM_PathStartup(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        Populate(*world, Mix::Paths);
        state.ResumeTiming();
        world->Service<TweenManager>().Step(kFrame, kFrame);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PathStartup)->Unit(benchmark::kMicrosecond);

}  // namespace
