/*
 * Turns linear progress into eased progress through a table of plain functions indexed by Ease.
 * EaseValue replaces an unknown ease and settles both ends before it calls a curve, so the curves
 * are written for t strictly between 0 and 1. Out curves mirror their In partner, and InOut curves
 * join a half-size In to a half-size Out at 0.5. Back and Elastic leave the 0 to 1 range on the
 * way.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;             // the usual overshoot of Back: about 10%
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot for each half of InOut
// A factor on the sine's angle, not a length of time: with t * 10 one full wave takes 0.3 of the
// progress.
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticInOutPeriod = 2 * kPi / 4.5f;

float Linear(float t) {
    return t;
}

float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float OutSine(float t) {
    return std::sin(t * kPi / 2);
}
float InOutSine(float t) {
    return -(std::cos(kPi * t) - 1) / 2;
}

float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}
// The halves mirror each other: t = 0.25 gives 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutQuad(float t) {
    return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
}

float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    return 1 - std::pow(1 - t, 3.0f);
}
// The leading factor is 2 to the power minus one, here 4, so that the first half reaches 0.5 at
// the middle; the quartic needs 8 and the quintic 16.
float InOutCubic(float t) {
    return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
}

float InQuart(float t) {
    return t * t * t * t;
}
float OutQuart(float t) {
    return 1 - std::pow(1 - t, 4.0f);
}
float InOutQuart(float t) {
    return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
}

float InQuint(float t) {
    return t * t * t * t * t;
}
float OutQuint(float t) {
    return 1 - std::pow(1 - t, 5.0f);
}
float InOutQuint(float t) {
    return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
}

// Starts near 0.001 rather than 0; EaseValue's pinned start hides the gap.
float InExpo(float t) {
    return std::pow(2.0f, 10 * t - 10);
}
float OutExpo(float t) {
    return 1 - std::pow(2.0f, -10 * t);
}
float InOutExpo(float t) {
    return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}

// The root needs t no greater than 1, which EaseValue ensures.
float InCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float OutCirc(float t) {
    return std::sqrt(1 - (t - 1) * (t - 1));
}
float InOutCirc(float t) {
    return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                    : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
}

// Dips below zero first: t = 0.5 gives about -0.088.
float InBack(float t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float OutBack(float t) {
    float u = t - 1;
    return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
    if (t < 0.5f) return (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2;
    float u = 2 * t - 2;
    return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

// The 10.75 shift puts the sine at -1 when t is 1, so the curve ends on 1.
float InElastic(float t) {
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElasticPeriod);
}
float OutElastic(float t) {
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElasticPeriod) + 1;
}
// At t = 0.5 the shift makes the wave -1, and both branches give 0.5.
float InOutElastic(float t) {
    float wave = std::sin((20 * t - 11.125f) * kElasticInOutPeriod);
    return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * wave) / 2
                    : (std::pow(2.0f, -20 * t + 10) * wave) / 2 + 1;
}

// Four arcs of one parabola, each shifted to its own centre and raised so that neighbours meet at
// 1. For t = 0.5 the second arc applies: about -0.045 squared, times n, plus 0.75 gives 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}

// A row missing from the table would leave a null function for EaseValue to call.
struct EaseEntry {
    float (*function)(float);
    const char* name;
};

// Indexed by Ease; the order must follow the enumeration.
// clang-format off
constexpr EaseEntry kEases[kEaseCount] = {
    {Linear, "Linear"},
    {InSine, "InSine"},       {OutSine, "OutSine"},       {InOutSine, "InOutSine"},
    {InQuad, "InQuad"},       {OutQuad, "OutQuad"},       {InOutQuad, "InOutQuad"},
    {InCubic, "InCubic"},     {OutCubic, "OutCubic"},     {InOutCubic, "InOutCubic"},
    {InQuart, "InQuart"},     {OutQuart, "OutQuart"},     {InOutQuart, "InOutQuart"},
    {InQuint, "InQuint"},     {OutQuint, "OutQuint"},     {InOutQuint, "InOutQuint"},
    {InExpo, "InExpo"},       {OutExpo, "OutExpo"},       {InOutExpo, "InOutExpo"},
    {InCirc, "InCirc"},       {OutCirc, "OutCirc"},       {InOutCirc, "InOutCirc"},
    {InBack, "InBack"},       {OutBack, "OutBack"},       {InOutBack, "InOutBack"},
    {InElastic, "InElastic"}, {OutElastic, "OutElastic"}, {InOutElastic, "InOutElastic"},
    {InBounce, "InBounce"},   {OutBounce, "OutBounce"},   {InOutBounce, "InOutBounce"},
};
// clang-format on

}  // namespace

float EaseValue(Ease ease, float t) {
    int index = static_cast<int>(ease);
    if (index < 0 || index >= kEaseCount) index = 0;
    // The ends are pinned so a finished tween sits exactly on its end value, whatever the rounding.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return kEases[index].function(t);
}

// Falls back to the same ease as EaseValue does for an unknown value.
const char* EaseName(Ease ease) {
    int index = static_cast<int>(ease);
    return index >= 0 && index < kEaseCount ? kEases[index].name : "Linear";
}

}  // namespace engine
