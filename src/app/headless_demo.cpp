/*
 * Runs a small world for twelve simulated seconds and prints a line per finished lap and a closing
 * balance. RunHeadlessDemo seeds the shared random source, registers a scene that builds the
 * scheduler and then the track, loads it and steps it with a headless loop. The track's timers add
 * to a pending amount, and its per-frame update moves a share of that into the balance. The track
 * reaches the caller's stream through a plain pointer, so the stream has to outlive the run.
 */
#include "app/headless_demo.h"

#include <cmath>
#include <ostream>
#include <sstream>

#include "engine/core/random.h"
#include "engine/loop/headless_loop.h"
#include "engine/scene/world.h"
#include "game/core/value.h"
#include "game/infra/object_pool_manager.h"
#include "game/infra/scheduler.h"

namespace app {
namespace {

// A stand-in track: a few cars lap on named timers, each lap pays 50 × 2^level into a
// pending amount that flows into the balance, and a floating reward text comes from a pool.
class DemoTrack : public engine::Component {
public:
    std::ostream* out = nullptr;
    game::Value balance = 1000;
    game::Value pending = 0;
    engine::TemplateRef rewardText = engine::MakeTemplate("RewardText", [](engine::GameObject&) {});

    void Start() override {
        for (int level : {0, 3, 9}) {
            // Levels 0, 3 and 9 give laps of 2, 2.75 and 4.25 seconds.
            float lapSeconds = 2.0f + static_cast<float>(level) * 0.25f;
            // The callback holds `this`, which is why OnDestroy stops the timers by the same
            // names.
            game::Scheduler::CreateScheduler("DemoLap" + std::to_string(level), lapSeconds, -1, lapSeconds,
                                             [this, level](const std::any&) { PayLap(level); });
        }
    }
    void Update() override {
        // A tenth of the pending amount moves per frame, so 50 gives 5 and then 4.5. The pace
        // follows the frame count, not the elapsed time.
        game::Value step = pending / 10;
        balance = balance + step;
        pending = pending - step;
    }
    void OnDestroy() override {
        for (int level : {0, 3, 9}) game::Scheduler::Stop("DemoLap" + std::to_string(level));
    }

private:
    void PayLap(int level) {
        // Level 3 pays 50 × 8 = 400 and level 9 pays 50 × 512 = 25600.
        game::Value income = game::Value(50) * game::Value(std::pow(2.0, level));
        pending = pending + income;
        engine::GameObject* text = game::ObjectPoolManager::Instance()->SpawnObject(rewardText);
        game::ObjectPoolManager::Instance()->RemoveObject(text, 2.0f);
        *out << "  t=" << world().time().time << " s  car level " << level + 1 << " finished a lap: +"
             << income.ValueString() << "  (balance " << balance.ValueString() << ", pending "
             << pending.ValueString() << ")\n";
    }
};

}  // namespace

int RunHeadlessDemo(std::ostream& out, std::uint64_t seed) {
    engine::Random::Shared().Seed(seed);
    engine::World world;
    world.AddScene("Main", [&out](engine::World& w) {
        w.CreateObject("Scheduler")->AddComponent<game::Scheduler>();
        auto* track = w.CreateObject("Track")->AddComponent<DemoTrack>();
        // PayLap writes through this pointer, so it is set while the scene is built, before a lap
        // can end.
        track->out = &out;
    });
    out << "carmerge: the window is not built yet; a 12-second headless run of the engine follows\n";
    world.LoadScene("Main");
    engine::HeadlessLoop loop(world);
    loop.Seconds(12);
    auto* track = world.FindObjectOfType<DemoTrack>();
    // The product is 5e39, more than a float can hold.
    out << "after " << world.time().frameCount << " frames: balance " << track->balance.ValueString()
        << ", one big amount for comparison: " << (game::Value(5e9) * game::Value(1e30)).ValueString() << "\n";
    return 0;
}

}  // namespace app
