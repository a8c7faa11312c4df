/*
 * Sorts a curve's keys once, when it is made, so that each evaluation can find the two keys around
 * a time by binary search and blend between them.
 */
#include "game/rewards/speed_curve.h"

#include <algorithm>

namespace game {

SpeedCurve::SpeedCurve(std::initializer_list<Key> keys) : keys_(keys) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float SpeedCurve::Evaluate(float time) const {
    if (keys_.empty()) return 1;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const Key& key) { return t < key.time; });
    // The end checks have already returned, so a key exists on both sides of the time.
    const Key& b = *after;
    const Key& a = *(after - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    return a.value + (b.value - a.value) * (time - a.time) / span;
}

}  // namespace game
