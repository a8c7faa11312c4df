#pragma once
// Seeded pseudo-random numbers for the engine and the game. The bit source is the standard Mersenne
// Twister, whose output is fixed by the language standard; the mapping to ranges is done here, because
// the standard distributions differ between libraries and a seed must replay the same run everywhere.
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    // Used until someone reseeds, so a run that never asks for a seed is still repeatable.
    static constexpr std::uint64_t kDefaultSeed = 5489;

    Random() : Random(kDefaultSeed) {}
    explicit Random(std::uint64_t seed) : bits_(seed) {}

    void Seed(std::uint64_t seed) { bits_.seed(seed); }

    // An integer in [min, maxExclusive), every value equally likely; min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [min, maxInclusive]; min when the range is empty.
    float Range(float min, float maxInclusive);
    // A float in [0, 1], both ends included.
    float Value();
    // The raw 64 bits of the next draw.
    std::uint64_t NextBits() { return bits_(); }

    // The instance the game draws from; the app reseeds it from its --seed option.
    static Random& Shared();
    // A seed from the operating system's entropy, for runs that were not given one.
    static std::uint64_t EntropySeed();

  private:
    std::mt19937_64 bits_;
};

}  // namespace engine
