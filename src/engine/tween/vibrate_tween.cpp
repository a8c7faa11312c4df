/*
 * Builds rows of keyframe offsets for shakes and punches and plays them back around a start value.
 * ShakeOffsets and PunchOffsets size their rows with SwingCount; VibrateTween reads its origin at
 * startup, and Apply blends two neighbouring keyframes and adds the result to that origin, not to
 * the last value written, so steps do not pile up.
 */
#include "engine/tween/vibrate_tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace engine {
namespace {

// At least 2, one swing plus the closing zero, which also keeps the count - 1 divisors above zero.
// Vibrato 10 for 0.25 seconds gives 2.5, rounded to 3.
int SwingCount(float duration, int vibrato) {
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(std::max(vibrato, 1)) * duration)));
}

}  // namespace

VibrateTween::VibrateTween(Object* target, Read read, Write write, std::vector<Vec3> offsets, float duration,
                           bool proportional)
    : Tween(target, duration),
      read_(std::move(read)),
      write_(std::move(write)),
      offsets_(std::move(offsets)),
      proportional_(proportional) {
    SetEase(Ease::Linear);
    // Guarantees a closing zero and a non-empty row, so size() - 1 in Apply cannot wrap.
    if (offsets_.empty() || !(offsets_.back() == Vec3{})) offsets_.push_back({});
}

void VibrateTween::Apply(float share) {
    // Keyframe 0 is the start itself; keyframe k (1-based) is offsets_[k - 1].
    float at = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(offsets_.size());
    // With 4 keyframes, share 0.375 gives 1.5: halfway from offsets_[0] to offsets_[1]. Share 1
    // gives 4, one past the end, hence the min.
    size_t k = std::min(static_cast<size_t>(at), offsets_.size() - 1);
    Vec3 from = k == 0 ? Vec3{} : offsets_[k - 1];
    Vec3 offset = share >= 1 ? offsets_.back() : Vec3::Lerp(from, offsets_[k], at - static_cast<float>(k));
    write_(origin_ + (proportional_ ? Vec3::Scale(offset, origin_) : offset));
}

std::vector<Vec3> ShakeOffsets(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
                               Random& random) {
    const int count = SwingCount(duration, vibrato);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vec3> offsets;
    offsets.reserve(static_cast<size_t>(count));
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        // With count 5 the four swings are scaled by 1, 0.75, 0.5 and 0.25.
        float fade = fadeOut ? static_cast<float>(count - 1 - i) / static_cast<float>(count - 1) : 1.0f;
        float radians = angle * kDegToRad;
        float c = std::cos(radians);
        float s = std::sin(radians);
        // A rotation shake has only z: it swings by the cosine, so successive swings alternate sides.
        offsets.push_back(Vec3{strength.x * c, strength.y * s, strength.z * c} * fade);
        angle += 180 + random.Range(-randomness, randomness);
    }
    offsets.push_back({});
    return offsets;
}

std::vector<Vec3> PunchOffsets(Vec3 punch, float duration, int vibrato, float elasticity) {
    const int count = SwingCount(duration, vibrato);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vec3> offsets;
    offsets.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count - 1; ++i) {
        float fade = static_cast<float>(count - 1 - i) / static_cast<float>(count - 1);
        // Punch 10 with count 5 and elasticity 0.5 goes 10, -3.75, 5, -1.25, then 0.
        offsets.push_back(punch * (i % 2 == 0 ? fade : -fade * elasticity));
    }
    offsets.push_back({});
    return offsets;
}

}  // namespace engine
