// A whole engine frame (world.Step) of a busy play field: 500 running tweens (moves, closed lap
// paths, fades) and 100 colliders (boxes and circles, a third of them triggers, a quarter moving
// with the tweens), so the figure includes the frame loop itself, not only each stage.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/transform_tweens.h"

namespace {

using engine::GameObject;
using engine::Vec3;

void BuildField(engine::World& world, int tweens, int colliders) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(-3, 3), y(-5, 5), size(0.3f, 1.0f);
    const std::vector<Vec3> lap{{-2, 1}, {2, 1}, {2.5f, 3}, {0, 4}, {-2.5f, 3}};
    for (int i = 0; i < std::max(tweens, colliders); ++i) {
        GameObject* go = world.CreateObject("Tweened");
        go->transform().SetPosition({x(random), y(random)});
        auto* sprite = go->AddComponent<engine::SpriteRenderer>("car_top_0");
        if (i < colliders) {
            engine::Collider2D* collider = nullptr;
            if (i % 2 == 0)
                collider = go->AddComponent<engine::BoxCollider2D>(engine::Vec2{size(random), size(random)});
            else
                collider = go->AddComponent<engine::CircleCollider2D>(size(random) / 2);
            collider->isTrigger = i % 3 == 0;
            if (i % 4 != 0) continue;  // three in four colliders stand still
        }
        if (i >= tweens) continue;
        switch (i % 3) {
            case 0:
                engine::DOMove(go->transform(), {x(random), y(random)}, 1 + size(random))
                    .SetLoops(-1, engine::LoopType::Yoyo);
                break;
            case 1: {
                engine::PathOptions options;
                options.closed = true;
                engine::DOPath(go->transform(), lap, 5 + size(random), options).SetLoops(-1);
                break;
            }
            default:
                engine::DOFade(*sprite, 0.2f, 0.5f + size(random)).SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
}

void BM_EngineFrame(benchmark::State& state) {
    engine::World world;
    BuildField(world, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    world.Step(1.0f / 60);  // first frame builds the paths
    for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(BM_EngineFrame)->Args({500, 100})->Args({0, 100})->Args({500, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
