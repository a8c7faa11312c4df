/*
 * Runs a particle effect: starts and stops emission, creates particles from random ranges, and
 * ages, moves and removes them. OnEnable marks a pending automatic start, Update carries it out,
 * and LateUpdate passes the frame's time to Simulate unless drawing is off. Simulate moves the
 * living particles first, then spends the step on the start delay and the emission cycles.
 * Stopping ends emission, but particles already alive keep moving until their lifetime runs out or
 * they are cleared.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/change_count.h"
#include "engine/render/drawing.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Seeds for systems that pick their own: a counter per world, so the same scene built the same
// way gets the same effects, without drawing from (and so shifting) the game's random numbers.
class ParticleSeeds : public WorldService {
  public:
    explicit ParticleSeeds(World&) {}
    std::uint64_t Next() {
        // splitmix64 step: neighbouring counters give unrelated seeds.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

  private:
    std::uint64_t state_ = 0;
};

constexpr Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

constexpr float kMinimumDuration = 0.001f;
constexpr int kMaximumCyclesPerStep = 1000;  // a long stall on a very short cycle stops here

}  // namespace

void ParticleSystem::Awake() {
    // Automatic seeds are handed out in the order systems awake, so changing that order changes
    // the effects.
    random_.Seed(useAutoRandomSeed ? world().Service<ParticleSeeds>().Next() : randomSeed);
}

void ParticleSystem::OnEnable() {
    autoPlayPending_ = true;
}

void ParticleSystem::Update() {
    // Deferred to the first frame so a builder can still switch playOnAwake off after adding it.
    if (!std::exchange(autoPlayPending_, false) || !playOnAwake) return;
    Clear(false);
    Restart();
}

void ParticleSystem::LateUpdate() {
    if (!drawing_) drawing_ = &world().Service<Drawing>();
    if (!drawing_->enabled()) return;
    const TimeState& t = world().time();
    Simulate(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) {
        system->autoPlayPending_ = false;
        // A system still emitting is left alone, so repeated calls do not reset its cycle.
        if (!system->isEmitting()) system->Restart();
    }
}

void ParticleSystem::Restart() {
    // A fixed seed replays the same random stream on each restart; an automatic one carries on
    // where it was, so restarts differ.
    if (!useAutoRandomSeed) random_.Seed(randomSeed);
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    delayLeft_ = std::max(startDelay, 0.0f);
    rateCarry_ = 0;
    burstFired_.assign(bursts.size(), 0);
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* system : Targets(withChildren)) {
        system->autoPlayPending_ = false;
        system->playing_ = false;
        system->emitting_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) system->Clear(false);
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) {
        if (!system->particles_.empty()) ChangeCount::Visible();
        system->particles_.clear();
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the cap the birth is dropped, not queued, and no random numbers are drawn for it.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    ChangeCount::Visible();
    Particle p;
    p.lifetime = std::max(random_.Range(startLifetime.min, startLifetime.max), 0.0f);
    float speed = random_.Range(startSpeed.min, startSpeed.max);
    p.startSize = random_.Range(startSize.min, startSize.max);
    p.rotation = random_.Range(startRotation.min, startRotation.max);
    p.startColor = Color::Lerp(startColor.min, startColor.max, random_.Value());

    Vec3 position, direction;
    if (shape == ParticleShape::Circle) {
        float angle = random_.Range(0.0f, 360.0f) * kDegToRad;
        // The square root spreads births evenly over the disc: a draw of 0.25 gives half the
        // radius, and that inner disc holds a quarter of the area.
        float radius = emitFromEdge ? shapeRadius : shapeRadius * std::sqrt(random_.Value());
        direction = {std::cos(angle), std::sin(angle), 0};
        position = direction * radius;
    } else {
        float across = random_.Range(-shapeRadius, shapeRadius);
        float tilt = random_.Range(-coneAngle, coneAngle) * kDegToRad;
        direction = {-std::sin(tilt), std::cos(tilt), 0};
        position = {across, 0, 0};
    }
    if (simulationSpace == SimulationSpace::World) {
        Affine toWorld = transform().localToWorld();
        position = toWorld.Apply(position);
        direction = toWorld.ApplyVector(direction);
        // Renormalised so the object's scale changes where particles appear but not their speed; a
        // direction flattened to nothing falls back to up.
        float length = direction.xy().Length();
        direction = length > 0 ? direction / length : Vec3{0, 1, 0};
    }
    p.position = position;
    p.velocity = direction * speed;
    particles_.push_back(p);
}

void ParticleSystem::EmitBurstsUpTo(float cycleTime) {
    // Bursts may be added or removed during play; the indexes that remain keep their counts.
    if (burstFired_.size() != bursts.size()) burstFired_.resize(bursts.size(), 0);
    for (size_t i = 0; i < bursts.size(); ++i) {
        const ParticleBurst& burst = bursts[i];
        // With time 0.5, interval 0.25 and 3 cycles, a call for 0.8 fires at 0.5 and 0.75 and
        // leaves 1.0 for later. The count prevents repeats and bounds the loop even at interval 0.
        while (burstFired_[i] < burst.cycles && burst.time + burst.interval * burstFired_[i] <= cycleTime) {
            Emit(burst.count);
            ++burstFired_[i];
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds < 0) seconds = 0;
    if (!particles_.empty()) ChangeCount::Visible();  // they move and fade every frame
    // The particles already alive age and move first; those born below start this frame at rest.
    for (Particle& p : particles_) p.age += seconds;
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!particles_.empty()) {
        Vec3 gravity{0, -kGravity * gravityModifier, 0};
        // Velocities are in the system's own space here, so gravity is converted into it and still
        // pulls down in the world.
        if (simulationSpace == SimulationSpace::Local)
            gravity = transform().worldToLocal().ApplyVector(gravity);
        for (Particle& p : particles_) {
            p.velocity += gravity * seconds;
            p.position += p.velocity * seconds;
        }
    }

    if (isEmitting()) {
        float step = seconds;
        // The delay eats its share of the step: 0.3 left and a 0.5 step leave 0.2 for emission.
        if (delayLeft_ > 0) {
            float waited = std::min(delayLeft_, step);
            delayLeft_ -= waited;
            step -= waited;
        }
        float cycle = std::max(duration, kMinimumDuration);
        if (delayLeft_ <= 0) {
            for (int wraps = 0; emitting_ && wraps < kMaximumCyclesPerStep; ++wraps) {
                float remaining = cycle - time_;
                bool cycleEnds = step >= remaining;
                float advance = cycleEnds ? remaining : step;
                // Fractions carry over: at 10 per second, a 0.25 step gives 2.5, so 2 are born and
                // 0.5 is kept; the next such step gives 3.
                rateCarry_ += rateOverTime * advance;
                int births = static_cast<int>(std::floor(rateCarry_));
                rateCarry_ -= static_cast<float>(births);
                Emit(births);
                // Landing exactly on the cycle's end, so rounding never loses the rest of the step.
                time_ = cycleEnds ? cycle : time_ + advance;
                step = cycleEnds ? step - remaining : 0;
                // Runs before the wrap, so bursts due at the cycle's very end still fire.
                EmitBurstsUpTo(time_);
                if (!cycleEnds) break;
                if (!looping) {
                    emitting_ = false;
                    time_ = cycle;
                    break;
                }
                time_ = 0;
                // Bursts are armed again for the new cycle, and any time left in the step runs
                // into it.
                std::fill(burstFired_.begin(), burstFired_.end(), 0);
                if (step <= 0) break;
            }
        }
    }
    // After emission runs out by itself, the system counts as playing until the last particle is
    // gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    // A lifetime of zero counts as fully aged, which avoids the division.
    float t = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1;
    return Multiply(p.startColor, Color::Lerp(Color::White(), endColor, t));
}

float ParticleSystem::SizeOf(const Particle& p) const {
    float t = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1;
    // endSize is a factor, not a size: start size 2 and endSize 0.5 give 1.5 at half life.
    return p.startSize * Lerp(1, endSize, t);
}

}  // namespace engine
