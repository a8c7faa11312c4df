// Particles: births by rate and bursts, deterministic for a seed, lifetimes, limits and stopping.
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/loop/headless_loop.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Starts particle systems, moves time on and checks the particles that are alive. System makes an
// object with a silent emitter and a fixed seed, and a test then sets the bursts, rate or shape it
// is about. Play starts emission over time, while Emit makes particles directly without it. Time
// comes either from Simulate, with a step the test picks, or from the frame loop, which steps 1/60
// s a frame. Life, speed, size and colour are given as ranges, so the seed decides each particle's
// values.
class ParticleSystemTest : public ::testing::Test {
  protected:
    ParticleSystem* System(std::uint64_t seed = 7) {
        GameObject* object = world.CreateObject("effect");
        auto* system = object->AddComponent<ParticleSystem>();
        // Keeps the loop from starting the system by itself, so that nothing is born before a test
        // asks for it.
        system->playOnAwake = false;
        system->useAutoRandomSeed = false;
        system->randomSeed = seed;
        // No births by rate unless a test asks, so the counts come from bursts or Emit alone.
        system->rateOverTime = 0;
        system->startLifetime = {1, 2};
        system->startSpeed = {1, 3};
        system->startSize = {0.1f, 0.3f};
        system->startColor = {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}};
        system->shape = ParticleShape::Circle;
        system->shapeRadius = 0.5f;
        return system;
    }

    World world;
    HeadlessLoop loop{world};
};

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticlesAndAnotherSeedOthers) {
    auto run = [&](std::uint64_t seed) {
        ParticleSystem* system = System(seed);
        system->bursts = {{0, 5}};
        system->rateOverTime = 30;
        system->gravityModifier = 1;
        system->Play();
        loop.Frames(20);
        // A copy, because the system that owns the particles is destroyed on the next line.
        std::vector<Particle> particles = system->particles();
        world.Destroy(&system->gameObject());
        // Lets the destroyed system go at the end of a frame, so the next run starts without it.
        loop.Frames(1);
        return particles;
    };
    // Compares floats exactly on purpose: the same seed and the same steps have to give identical
    // values, not just close ones.
    auto same = [](const std::vector<Particle>& a, const std::vector<Particle>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].position != b[i].position || a[i].velocity != b[i].velocity ||
                a[i].startColor != b[i].startColor || a[i].lifetime != b[i].lifetime)
                return false;
        return true;
    };
    std::vector<Particle> first = run(42);
    // 20 frames are a third of a second, so the rate adds 10 to the burst. The shortest life is 1
    // s, so none has died yet.
    EXPECT_EQ(first.size(), 15u) << "a burst of 5 and 30 a second for 20 frames";
    EXPECT_TRUE(same(first, run(42)));
    EXPECT_FALSE(same(first, run(43)));
}

TEST_F(ParticleSystemTest, PlayingAgainFromRestReplaysTheSameParticles) {
    ParticleSystem* system = System();
    system->bursts = {{0, 3}};
    system->Play();
    system->Simulate(0.1f);
    std::vector<Particle> first = system->particles();
    // Clearing as well as stopping brings the system back to rest; after that, Play begins again
    // from the same seed and the burst at 0 fires anew.
    system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    system->Play();
    system->Simulate(0.1f);
    // Must hold before the loop, which indexes the new particles by the count of the old ones.
    ASSERT_EQ(system->particleCount(), 3);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(system->particles()[i].position, first[i].position);
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimesAndRepeatEachCycle) {
    ParticleSystem* system = System();
    // Far longer than the test, so no deaths disturb the counts.
    system->startLifetime = 100;
    system->duration = 1;
    system->bursts = {{0, 4}, {0.5f, 2, 3, 0.1f}};  // 4 at once; 2 at 0.5, 0.6 and 0.7
    system->Play();
    system->Simulate(0.25f);
    EXPECT_EQ(system->particleCount(), 4);
    system->Simulate(0.3f);  // 0.55
    EXPECT_EQ(system->particleCount(), 6);
    system->Simulate(0.3f);  // 0.85
    // The repeats at 0.6 and 0.7 both fall inside this one step, and both fire: 6 + 2 + 2.
    EXPECT_EQ(system->particleCount(), 10);
    system->Simulate(0.2f);  // the cycle wraps at 1.0 and the first burst of the next fires
    EXPECT_EQ(system->particleCount(), 14);
}

TEST_F(ParticleSystemTest, RateSpreadsBirthsOverFramesAndMaxParticlesCaps) {
    ParticleSystem* system = System();
    system->startLifetime = 100;
    system->rateOverTime = 10;
    system->Play();
    // Each step is worth half a particle, so the fraction has to carry over from step to step to
    // reach 5 after ten.
    for (int i = 0; i < 10; ++i) system->Simulate(0.05f);
    EXPECT_EQ(system->particleCount(), 5);
    system->maxParticles = 7;
    for (int i = 0; i < 20; ++i) system->Simulate(0.05f);
    // Twenty more steps would bring 10 more births, 15 in all, but the cap holds the count at 7.
    EXPECT_EQ(system->particleCount(), 7);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifeAndAOneShotStopsPlaying) {
    ParticleSystem* system = System();
    system->looping = false;
    system->duration = 0.5f;
    system->startLifetime = 1;
    system->bursts = {{0, 3}};
    system->Play();
    // Past the cycle of 0.5 but short of the life of 1, so emission has ended while the three
    // burst particles remain.
    system->Simulate(0.6f);
    EXPECT_FALSE(system->isEmitting()) << "the one cycle is over";
    EXPECT_TRUE(system->isPlaying()) << "until its particles have gone";
    EXPECT_EQ(system->particleCount(), 3);
    // The particles are now 1.6 s old.
    system->Simulate(1);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, StopLetsParticlesFadeAndClearRemovesThem) {
    ParticleSystem* system = System();
    system->startLifetime = 10;
    system->rateOverTime = 100;
    system->Play();
    system->Simulate(0.1f);
    int alive = system->particleCount();
    ASSERT_GT(alive, 0);
    system->Stop();
    // Unlike a one-shot that runs out, a stopped system no longer counts as playing even while its
    // particles live; IsAlive tells that they do.
    EXPECT_FALSE(system->isPlaying());
    system->Simulate(0.1f);
    EXPECT_EQ(system->particleCount(), alive) << "no new ones, the old ones live on";
    EXPECT_TRUE(system->IsAlive());
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
    ParticleSystem* smoke = System();
    GameObject* puff = world.CreateObject("puff", &smoke->transform());
    auto* child = puff->AddComponent<ParticleSystem>();
    child->playOnAwake = false;
    smoke->Play();
    EXPECT_TRUE(child->isPlaying());
    // The argument false leaves children out. Play and Stop reach them by default.
    smoke->Stop(false);
    EXPECT_TRUE(child->isPlaying());
    smoke->Stop();
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsOnTheFirstFrameUnlessSwitchedOffAfterAdding) {
    GameObject* a = world.CreateObject("a");
    auto* autoPlay = a->AddComponent<ParticleSystem>();
    GameObject* b = world.CreateObject("b");
    auto* manual = b->AddComponent<ParticleSystem>();
    // Works because the flag is read on the first frame and not when the component is added.
    manual->playOnAwake = false;  // set by the builder after adding: still honoured
    EXPECT_FALSE(autoPlay->isPlaying());
    loop.Frames(1);
    EXPECT_TRUE(autoPlay->isPlaying());
    EXPECT_FALSE(manual->isPlaying());
}

TEST_F(ParticleSystemTest, GravityPullsDownAndTheConeFliesUpItsAxis) {
    ParticleSystem* system = System();
    system->shape = ParticleShape::Cone;
    // With no angle and no radius the cone has no spread, so the velocity is known exactly:
    // straight up at the speed of 2.
    system->coneAngle = 0;
    system->shapeRadius = 0;
    system->startSpeed = 2;
    system->gravityModifier = 1;
    system->Emit(1);
    ASSERT_EQ(system->particleCount(), 1);
    EXPECT_NEAR(system->particles()[0].velocity.x, 0, 1e-6);
    EXPECT_NEAR(system->particles()[0].velocity.y, 2, 1e-6);
    // Gravity acts although Play was never called: Simulate also moves particles that came from
    // Emit.
    system->Simulate(0.5f);
    EXPECT_NEAR(system->particles()[0].velocity.y, 2 - ParticleSystem::kGravity * 0.5f, 1e-4);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereBorn) {
    ParticleSystem* local = System();
    ParticleSystem* trailing = System();
    trailing->simulationSpace = SimulationSpace::World;
    for (ParticleSystem* s : {local, trailing}) {
        // Without speed or radius a particle is born right at its object and does not drift, so a
        // difference in position can only come from the simulation space.
        s->startSpeed = 0;
        s->shapeRadius = 0;
        s->Emit(1);
        // The move has to come after Emit, so that both particles are born at x = 0.
        s->transform().SetPosition({5, 0, 0});
    }
    DrawList list = CollectDrawList(world);
    ASSERT_EQ(list.world.size(), 2u);
    // The two tie in layer, order and depth, so the system made first comes first in the list.
    EXPECT_NEAR(list.world[0].transform.tx, 5, 1e-5) << "local particles move with their object";
    EXPECT_NEAR(list.world[1].transform.tx, 0, 1e-5) << "world particles stay behind";
}

TEST_F(ParticleSystemTest, ColourAndSizeChangeOverLife) {
    ParticleSystem* system = System();
    system->startLifetime = 2;
    system->startSize = 1;
    system->startColor = Color::White();
    system->endColor = Color::White().WithAlpha(0);
    system->endSize = 0.5f;
    system->Emit(1);
    // One second of a life of two: size is halfway from 1 to 0.5, and alpha halfway from 1 to 0.
    system->Simulate(1);
    const Particle& p = system->particles()[0];
    EXPECT_FLOAT_EQ(system->SizeOf(p), 0.75f);
    EXPECT_FLOAT_EQ(system->ColorOf(p).a, 0.5f);
}

}  // namespace
