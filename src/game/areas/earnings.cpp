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

double Span(const LevelData& earlier, const LevelData& later) {
    return later.Moment().SecondsSince(earlier.Moment());
}

// From a focus gain to a focus loss the app was open; any other span is idle from three minutes on.
bool Idle(const LevelData& earlier, const LevelData& later) {
    return !(earlier.focus && !later.focus) && Span(earlier, later) >= kIdleThresholdSeconds;
}

// The entries after `first` and before the last can go: every span from `first` on counts as the
// span over them all does.
bool InnerEntriesReadAsOneSpan(const std::vector<LevelData>& list, std::size_t first) {
    const bool idle = Idle(list[first], list.back());
    for (std::size_t i = first + 1; i < list.size(); ++i)
        if (Idle(list[i - 1], list[i]) != idle) return false;
    return true;
}

}  // namespace

Earnings ReadEarnings(const LevelDataCollection& log) {
    Earnings earnings;
    earnings.hyperModeTime = SaneSpeedUpSeconds(log.hyperModeLeft);
    for (std::size_t i = 1; i < log.list.size(); ++i) {
        const LevelData& earlier = log.list[i - 1];
        const LevelData& later = log.list[i];
        const double span = Span(earlier, later);
        (Idle(earlier, later) ? earnings.totalIdleSeconds : earnings.totalActiveSeconds) += span;
        LogPair(earlier, later, span);
    }
    return earnings;
}

void CompactLog(LevelDataCollection& log) {
    std::vector<LevelData>& list = log.list;
    // The last three entries, then the last four (a switch away and back between two spans of play).
    while (true) {
        const std::size_t n = list.size();
        if (n >= 3 && InnerEntriesReadAsOneSpan(list, n - 3)) {
            list.erase(list.end() - 2);
        } else if (n >= 4 && InnerEntriesReadAsOneSpan(list, n - 4)) {
            list.erase(list.end() - 3, list.end() - 1);
        } else {
            return;
        }
    }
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
