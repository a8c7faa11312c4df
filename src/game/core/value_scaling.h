#pragma once
// The scaling steps behind Value's normal form and ordering. They sit in a header so that the
// operations run every frame (multiplying, comparing) inline where the game uses them; only the
// rarer ones and the error line stay in value.cpp.
#include <array>
#include <bit>
#include <cstdint>

namespace game::value_scaling {

inline constexpr int kSafetyCap = 100;
inline constexpr double kMillion = 1'000'000.0;
inline constexpr double kThousand = 1'000.0;

// Moves the exponent down to a multiple of three (integer % keeps the sign, so -1 becomes -3),
// scaling the mantissa up to match; returns the steps taken, at most two.
[[gnu::always_inline]] inline int AlignToThree(double& mantissa, int64_t& exponent) {
    int steps = 0;
    while (exponent % 3 != 0) {
        exponent -= 1;
        mantissa *= 10;
        ++steps;
    }
    return steps;
}

// The normal form of a mantissa at an exponent, in at most 100 scaling steps shared by all four
// stages; returns the steps taken. Inlined, so the arithmetic stays in registers. `Aligned`: the
// exponent is known to be a multiple of three already (the first two stages move it by threes),
// so the third stage has nothing to do and is left out.
template <bool Aligned = false>
[[gnu::always_inline]] inline int ScaleToNormalForm(double& mantissa, int64_t& exponent) {
    int steps = 0;
    while (mantissa > kMillion && steps < kSafetyCap) {
        mantissa /= kThousand;
        exponent += 3;
        ++steps;
    }
    // Small mantissas borrow from the exponent until they show at least four digits.
    if (mantissa < kThousand) {
        while (exponent >= 3 && steps < kSafetyCap) {
            exponent -= 3;
            mantissa *= kThousand;
            ++steps;
            if (!(mantissa < kThousand)) break;
        }
    }
    if constexpr (!Aligned) {
        while (exponent % 3 != 0 && steps < kSafetyCap) {
            exponent -= 1;
            mantissa *= 10;
            ++steps;
        }
    }
    if (exponent < 0) {
        while (steps < kSafetyCap) {
            exponent += 1;
            mantissa /= 10;
            ++steps;
            if (exponent >= 0) break;
        }
    }
    return steps;
}

constexpr double DivideStepwise(double mantissa, int steps) {
    for (int i = 0; i < steps; ++i) mantissa /= 10;
    return mantissa;
}

// The smallest mantissa that is still 10 or more after `steps` divisions by ten, each rounded.
// Division is monotonic, so every larger mantissa is too; rounding could let a few just below
// 10^(steps + 1) through, and this would find them.
constexpr double StepThreshold(int steps) {
    double threshold = 10;
    for (int i = 0; i < steps; ++i) threshold *= 10;  // exact up to 10^22
    while (true) {
        double below = std::bit_cast<double>(std::bit_cast<uint64_t>(threshold) - 1);
        if (DivideStepwise(below, steps) < 10) return threshold;
        threshold = below;
    }
}

// A mantissa from kStepThresholds[i] up takes more than i steps to scientific form. None slips
// through below a power of ten in these first seven, as the compiler checks.
inline constexpr std::array<double, 7> kStepThresholds = {1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
static_assert(StepThreshold(0) == kStepThresholds[0] && StepThreshold(1) == kStepThresholds[1] &&
              StepThreshold(2) == kStepThresholds[2] && StepThreshold(3) == kStepThresholds[3] &&
              StepThreshold(4) == kStepThresholds[4] && StepThreshold(5) == kStepThresholds[5] &&
              StepThreshold(6) == kStepThresholds[6]);

// The steps of the scientific form for this mantissa, counted without dividing; false when it
// could take more than six (or the mantissa is not a number), and the steps must be walked.
inline bool CountScientificSteps(double mantissa, int& steps) {
    if (!(mantissa < kStepThresholds[6])) return false;
    steps = 0;
    for (int i = 0; i < 6; ++i) steps += mantissa >= kStepThresholds[i];
    return true;
}

}  // namespace game::value_scaling
