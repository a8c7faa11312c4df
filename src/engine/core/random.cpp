#include "engine/core/random.h"

#include <algorithm>

namespace engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Draws below the threshold would make the low values of the range more likely; skip them.
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t draw = bits_();
    while (draw < threshold) draw = bits_();
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float maxInclusive) {
    if (!(maxInclusive > min)) return min;
    const double value = static_cast<double>(min) + (static_cast<double>(maxInclusive) - min) * Value();
    // Rounding to float may step just past an end.
    return std::clamp(static_cast<float>(value), min, maxInclusive);
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 lets both 0 and 1 occur.
    constexpr double kTop = (1 << 24) - 1;
    const std::uint64_t draw = bits_() >> 40;
    return static_cast<float>(static_cast<double>(draw) / kTop);
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

std::uint64_t Random::EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace engine
