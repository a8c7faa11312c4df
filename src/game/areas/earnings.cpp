#include "game/areas/earnings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"

namespace game {
namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

void LogPair(const LevelData& earlier, const LevelData& later, double span) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", span);
    engine::Log::Info("Earnings: " + LogMoment(earlier.Moment()) + " focus " + TrueFalse(earlier.focus) +
                      " -> " + LogMoment(later.Moment()) + " focus " + TrueFalse(later.focus) + ": " +
                      seconds + " s");
}

// A number read from a file may be anything: no speed-up is longer than the boosts allow.
float SaneSpeedUpSeconds(float seconds) {
    return std::isfinite(seconds) ? std::clamp(seconds, 0.0f, 300.0f) : 0.0f;
}

}  // namespace

Earnings ReadEarnings(const LevelDataCollection& log) {
    Earnings earnings;
    earnings.hyperModeTime = SaneSpeedUpSeconds(log.hyperModeLeft);
    for (std::size_t i = 1; i < log.list.size(); ++i) {
        const LevelData& earlier = log.list[i - 1];
        const LevelData& later = log.list[i];
        const double span = later.Moment().SecondsSince(earlier.Moment());
        if (earlier.focus && !later.focus)
            earnings.totalActiveSeconds += span;
        else if (span >= kIdleThresholdSeconds)
            earnings.totalIdleSeconds += span;
        else
            earnings.totalActiveSeconds += span;
        LogPair(earlier, later, span);
    }
    return earnings;
}

Value IdleEarningsFor(long long minutes, Value perSecond, float timeCapInMinutes, float idleMultiplier) {
    if (minutes <= 0 || !(timeCapInMinutes > 0)) return Value(0);
    const float away = static_cast<float>(minutes);
    const float f = std::clamp(1.0f - away / timeCapInMinutes, 0.0f, 1.0f);
    const float rate = (f + 1.0f) * 0.5f * idleMultiplier;
    const float paidMinutes = std::clamp(away, 0.0f, timeCapInMinutes);
    return perSecond * Value(60) * Value(rate) * Value(paidMinutes);
}

Value ActiveEarningsFor(double seconds, Value perSecond, float hyperModeTime, float timeCapInMinutes) {
    const double cap = std::max(0.0, static_cast<double>(timeCapInMinutes) * 60);
    const double paid = std::isfinite(seconds) ? std::clamp(seconds, 0.0, cap) : 0.0;
    if (paid <= 0) return Value(0);
    Value amount = perSecond * Value(paid);
    const double speedUp = SaneSpeedUpSeconds(hyperModeTime);
    if (speedUp > 0) amount = amount + perSecond * Value(std::min(speedUp, paid));
    return amount;
}

}  // namespace game
