// The trigger stage against a plain check of every pair: crowded fields of colliders small and
// large, turned, moving, switched off and on, and one far out, must hear exactly the calls, in
// exactly the order, that comparing every collider with every other gives. Small fields go
// through the sweep, large ones through the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/loop/headless_loop.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/world.h"
#include "support/recorder.h"
#include "trigger_log.h"

using namespace engine;
using testing_support::Journal;

namespace {

struct FieldCase {
    const char* name;
    int count;
    float spread;      // half the width of the field
    float largeShare;  // share of colliders many cells wide
    unsigned seed;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class BroadPhaseTest : public ::testing::TestWithParam<FieldCase> {
  protected:
    struct PairState {
        Collider2D* older;
        Collider2D* newer;
        float distance;
    };
    using Pairs = std::map<std::uint64_t, PairState>;

    void Build() {
        const FieldCase& c = GetParam();
        random.seed(c.seed);
        std::uniform_real_distribution<float> share(0, 1), size(0.05f, 1.2f), turn(0, 90);
        for (int i = 0; i < c.count; ++i) {
            GameObject* go = world.CreateObject("c" + std::to_string(i));
            go->transform().SetPosition(RandomPoint());
            go->transform().SetRotationZ(i % 3 == 0 ? turn(random) : 0);
            float scale = share(random) < c.largeShare ? 25.0f : 1.0f;
            Collider2D* collider = nullptr;
            if (i % 2 == 0)
                collider = go->AddComponent<BoxCollider2D>(Vec2{size(random), size(random)} * scale);
            else
                collider = go->AddComponent<CircleCollider2D>(size(random) / 2 * scale);
            collider->isTrigger = i % 3 != 1;
            go->AddComponent<testing_support::TriggerLog>(journal, go->name());
            colliders.push_back(collider);
        }
        // One far out on its own, and a point-sized one.
        GameObject* far = world.CreateObject("far");
        far->transform().SetPosition({1e7f, -1e7f});
        far->AddComponent<CircleCollider2D>(0.5f)->isTrigger = true;
        far->AddComponent<testing_support::TriggerLog>(journal, "far");
        colliders.push_back(far->GetComponent<Collider2D>());
        GameObject* dot = world.CreateObject("dot");
        dot->AddComponent<CircleCollider2D>(0.0f)->isTrigger = true;
        dot->AddComponent<testing_support::TriggerLog>(journal, "dot");
        colliders.push_back(dot->GetComponent<Collider2D>());
    }

    Vec3 RandomPoint() {
        std::uniform_real_distribution<float> at(-GetParam().spread, GetParam().spread);
        return {at(random), at(random)};
    }

    // Every pair, the slow way.
    Pairs Overlapping() const {
        Pairs pairs;
        for (Collider2D* a : colliders)
            for (Collider2D* b : colliders) {
                if (a->wakeIndex() >= b->wakeIndex() || !a->IsLive() || !b->IsLive()) continue;
                if (!(a->isTrigger || b->isTrigger) || &a->gameObject() == &b->gameObject()) continue;
                Shape2D sa = a->WorldShape(), sb = b->WorldShape();
                if (!Overlaps(sa, sb)) continue;
                std::uint64_t key = (std::uint64_t{a->wakeIndex()} << 32) | b->wakeIndex();
                pairs[key] = {a, b, Vec2::Distance(sa.center, sb.center)};
            }
        return pairs;
    }

    // The calls a frame must make going from `before` to `now`: exits in pair order, then enters,
    // then stays, farthest first; each to the older collider's object, then the newer's.
    static Journal Expected(const Pairs& before, const Pairs& now) {
        Journal expected;
        auto note = [&](const char* what, const PairState& p) {
            expected.push_back(p.older->gameObject().name() + "." + what + ":" +
                               p.newer->gameObject().name());
            expected.push_back(p.newer->gameObject().name() + "." + what + ":" +
                               p.older->gameObject().name());
        };
        for (auto& [key, p] : before)
            if (!now.count(key)) note("Exit", p);
        std::vector<std::pair<std::uint64_t, PairState>> ordered(now.begin(), now.end());
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](auto& a, auto& b) { return a.second.distance > b.second.distance; });
        for (auto& [key, p] : ordered)
            if (!before.count(key)) note("Enter", p);
        for (auto& [key, p] : ordered) note("Stay", p);
        return expected;
    }

    std::mt19937 random;
    Journal journal;  // outlives the world
    World world;
    HeadlessLoop loop{world};
    std::vector<Collider2D*> colliders;
};

TEST_P(BroadPhaseTest, HearsWhatComparingEveryPairGives) {
    Build();
    std::uniform_int_distribution<size_t> pick(0, colliders.size() - 1);
    Pairs before;
    for (int frame = 0; frame < 12; ++frame) {
        // Move a few, switch one off or back on.
        for (int m = 0; m < 5; ++m) colliders[pick(random)]->transform().SetPosition(RandomPoint());
        Collider2D* toggled = colliders[pick(random)];
        toggled->SetEnabled(!toggled->enabled());
        // Switching off sends its exits at once; the frame starts from what is left.
        std::erase_if(before, [](auto& entry) {
            return !entry.second.older->IsLive() || !entry.second.newer->IsLive();
        });
        journal.clear();
        loop.Frames(1);
        Pairs now = Overlapping();
        ASSERT_EQ(journal, Expected(before, now)) << "frame " << frame;
        EXPECT_EQ(world.Service<Physics2D>().overlapCount(), static_cast<int>(now.size()));
        before = now;
    }
}

const FieldCase kFields[] = {
    {"SparseSmall", 60, 20, 0, 1},
    {"CrowdedSmall", 150, 4, 0, 2},
    {"SomeLarge", 120, 10, 0.1f, 3},
    {"ManyLarge", 80, 10, 0.5f, 4},
    // Enough colliders for the grid.
    {"GridCrowded", 300, 6, 0, 5},
    {"GridSpread", 300, 30, 0.05f, 6},
    {"GridManyLarge", 280, 10, 0.2f, 7},
};

INSTANTIATE_TEST_SUITE_P(Fields, BroadPhaseTest, ::testing::ValuesIn(kFields),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
