// Cost of one frame's trigger stage: a play field of 100 colliders (boxes and circles, some of
// them turned) where a quarter drive round a loop every frame, as racing cars over a grid of spot
// triggers do. Every object carries a listener, so delivering enter, stay and exit is counted too.
// A second case packs every collider into one heap, so every pair overlaps. A third spreads more
// colliders over a field that grows with them, so each one meets as many others as at 100.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/world.h"

namespace {

using engine::GameObject;
using engine::Vec3;

struct Listener : engine::Component {
    long calls = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++calls; }
    void OnTriggerStay2D(engine::Collider2D&) override { ++calls; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++calls; }
};

struct Mover {
    GameObject* object;
    float radius, phase, speed;
};

// Colliders spread over a portrait field 6 x 10 units (or heaped at the origin), a third of them
// triggers, every fourth one moving.
struct Field {
    engine::World world;
    std::vector<Mover> movers;
    std::vector<Listener*> listeners;

    Field(int count, bool heaped, float scale = 1) {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-3 * scale, 3 * scale), y(-5 * scale, 5 * scale),
            size(0.3f, 1.0f), turn(0, 90);
        for (int i = 0; i < count; ++i) {
            GameObject* go = world.CreateObject("Collider");
            go->transform().SetPosition(heaped ? Vec3{0, 0} : Vec3{x(random), y(random)});
            go->transform().SetRotationZ(i % 3 == 0 ? turn(random) : 0);
            engine::Collider2D* collider = nullptr;
            if (i % 2 == 0)
                collider = go->AddComponent<engine::BoxCollider2D>(engine::Vec2{size(random), size(random)});
            else
                collider = go->AddComponent<engine::CircleCollider2D>(size(random) / 2);
            collider->isTrigger = heaped || i % 3 == 0;
            listeners.push_back(go->AddComponent<Listener>());
            if (!heaped && i % 4 == 0)
                movers.push_back({go, scale + x(random) / 2, x(random) / scale, 2 + y(random) / (5 * scale)});
        }
    }

    void Frame(float t) {
        for (const Mover& m : movers)
            m.object->transform().SetPosition({m.radius * 2 * std::cos(m.phase + m.speed * t),
                                               m.radius * 4 * std::sin(m.phase + m.speed * t)});
        world.stage(engine::Stage::Triggers).Emit();
    }
};

void TriggerStage(benchmark::State& state, bool heaped, float scale = 1) {
    Field field(static_cast<int>(state.range(0)), heaped, scale);
    float t = 0;
    for (auto _ : state) {
        field.Frame(t);
        t += 1.0f / 60.0f;
    }
    long calls = 0;
    for (Listener* l : field.listeners) calls += l->calls;
    state.counters["overlaps"] = field.world.Service<engine::Physics2D>().overlapCount();
    state.counters["calls/frame"] =
        benchmark::Counter(static_cast<double>(calls) / static_cast<double>(state.iterations()));
}

void BM_TriggerStagePlayField(benchmark::State& state) {
    TriggerStage(state, false);
}
void BM_TriggerStageAllOverlapping(benchmark::State& state) {
    TriggerStage(state, true);
}
void BM_TriggerStageGrowingField(benchmark::State& state) {
    TriggerStage(state, false, std::sqrt(static_cast<float>(state.range(0)) / 100));
}

BENCHMARK(BM_TriggerStagePlayField)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TriggerStageGrowingField)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TriggerStageAllOverlapping)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
