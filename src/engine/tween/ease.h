#pragma once
// Easing curves: map the share of a tween's duration that has passed (0..1) to the share of the
// change that is applied. Back and Elastic overshoot outside 0..1 on the way; every curve starts at
// 0 and ends at 1.
#include <cstdint>

namespace engine {

// clang-format off
enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// What a tween uses when it is given no ease: a gentle slow-down, as movement usually wants.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased share for t in 0..1 (t outside that range is clamped).
float EaseValue(Ease ease, float t);

const char* EaseName(Ease ease);

}  // namespace engine
