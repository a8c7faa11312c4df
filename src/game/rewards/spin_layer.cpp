/*
 * Does the angle arithmetic for one ring and starts its turning as coroutines on the wheel that
 * owns it. Segments rest at multiples of -360 / count, a layout that the resting angle and the
 * search for the approached segment must share.
 */
#include "game/rewards/spin_layer.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "game/rewards/double_spinner.h"

namespace game {

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // Adding 0 turns a -0 into 0, which tools print plainly.
    return wrapped >= 360.0f ? 0.0f : wrapped + 0.0f;
}

float DeltaAngle(float from, float to) {
    float delta = WrapDegrees(to - from);
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340 and becomes -20.
    return delta >= 180.0f ? delta - 360.0f : delta;
}

int ApproachedSegment(float angle, float step, int segments) {
    if (segments <= 0) return -1;
    int chosen = -1;
    float bound = 360;
    for (int i = 0; i < segments; ++i) {
        float at = static_cast<float>(i) * (-360.0f / static_cast<float>(segments));
        float now = std::abs(DeltaAngle(angle, at));
        float next = std::abs(DeltaAngle(angle + step, at));
        // With 4 segments, angle 10 and step -5, segment 0 goes from 10 to 5 degrees away and
        // wins; segment 1 also gets closer, but from 100.
        if (next < now && now < bound) {
            bound = now;
            chosen = i;
        }
    }
    return chosen;
}

const SpinReward* SpinLayer::SpunReward() const {
    if (spunRewardIndex < 0 || spunRewardIndex >= static_cast<int>(Rewards.size())) return nullptr;
    return &Rewards[static_cast<size_t>(spunRewardIndex)];
}

void SpinLayer::Spin(bool ccw) {
    if (isSpinning_ || !wheel_) return;
    spinEnabled = true;
    // Set before the routine starts, so a second call is refused.
    isSpinning_ = true;
    wheel_->StartCoroutine(wheel_->SpinRoutine(index_, ccw));
}

void SpinLayer::StandardSpin(bool ccw) {
    if (wheel_) wheel_->StartCoroutine(wheel_->StandardSpinRoutine(index_, ccw));
}

float SpinLayer::Angle() const {
    engine::GameObject* ring = RingTransform.get();
    return ring ? WrapDegrees(ring->transform().localRotationZ()) : 0.0f;
}

float SpinLayer::SegmentAngle(int index) const {
    int n = static_cast<int>(Rewards.size());
    if (n <= 0) return 0;
    return WrapDegrees(static_cast<float>(index) * (-360.0f / static_cast<float>(n)));
}

}  // namespace game
