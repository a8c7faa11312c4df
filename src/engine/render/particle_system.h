#pragma once
// A small particle emitter: particles are born by a steady rate and by bursts, from a circle or a
// cone, fly at a start speed under gravity, and change colour and size over their life. It is
// simulated in LateUpdate with the frame's game time, drawing from its own seeded random source,
// so a given seed and the same frames give the same particles every run.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace engine {

class Drawing;

// A value drawn uniformly between min and max for each particle (a constant when they are equal).
struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float low, float high) : min(low), max(high) {}
};

// A colour drawn between two colours for each particle.
struct ColorRange {
    Color min = Color::White(), max = Color::White();
    constexpr ColorRange() = default;
    constexpr ColorRange(Color color) : min(color), max(color) {}
    constexpr ColorRange(Color a, Color b) : min(a), max(b) {}
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle of the system
    int count = 10;
    int cycles = 1;          // how many times it fires per cycle
    float interval = 0.01f;  // seconds between its repeats
};

enum class ParticleShape {
    Circle,  // from inside the circle (or its edge), flying outwards
    Cone,    // from a line across the base, flying up the object's y axis within the cone's angle
};
enum class SimulationSpace {
    Local,  // particles move with the object
    World,  // particles stay where they were born (smoke behind a car)
};
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float rotation = 0;  // degrees
    Color startColor;
};

class ParticleSystem : public Renderer {
  public:
    static constexpr float kGravity = 9.81f;

    // Main settings.
    float duration = 5;  // seconds of one cycle
    bool looping = true;
    bool playOnAwake = true;  // plays on its first frame and whenever its object is re-activated
    float startDelay = 0;
    FloatRange startLifetime{5};
    FloatRange startSpeed{5};
    FloatRange startSize{1};
    FloatRange startRotation{0};
    ColorRange startColor;
    float gravityModifier = 0;  // 1 pulls down with the usual 9.81 units per second squared
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool useUnscaledTime = false;

    // Emission.
    float rateOverTime = 10;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;

    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1;
    float coneAngle = 25;       // degrees either side of the axis
    bool emitFromEdge = false;  // Circle: from the rim only

    // Over the life of a particle: colour and size multipliers reached at its end.
    Color endColor = Color::White();
    float endSize = 1;

    std::string sprite;  // empty: the renderer's round dot

    // Randomness: a fixed seed replays the same particles on every Play from rest.
    bool useAutoRandomSeed = true;
    std::uint64_t randomSeed = 0;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Births `count` particles now, playing or not.
    void Emit(int count);
    // Advances the system by `seconds` (LateUpdate does this every frame).
    void Simulate(float seconds);

    // Playing from Play until stopped, or until a non-looping cycle has ended and its particles died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return time_; }  // seconds into the current cycle

    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

  private:
    Drawing* drawing_ = nullptr;
    void Restart();
    void EmitOne();
    void EmitBurstsUpTo(float cycleTime);
    std::vector<ParticleSystem*> Targets(bool withChildren);

    std::vector<Particle> particles_;
    std::vector<int> burstFired_;  // repeats of each burst fired in this cycle
    Random random_;
    bool playing_ = false;
    bool emitting_ = false;
    bool autoPlayPending_ = false;
    float time_ = 0;
    float delayLeft_ = 0;
    float rateCarry_ = 0;
};

}  // namespace engine
