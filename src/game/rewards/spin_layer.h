#pragma once
// One ring of the reward wheel: its segments in order round the ring, the ring it turns, and the
// state of its spin. Its timed routines run on the wheel that owns it (double_spinner.h).
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/object_template.h"
#include "game/rewards/spin_reward.h"

namespace engine {
class GameObject;
}

namespace game {

class DoubleSpinner;

class SpinLayer {
  public:
    std::string layerName;
    engine::Ref<engine::GameObject> RingTransform;  // turns about z
    engine::TemplateRef RingReward;                 // one segment's label; copied once per segment
    std::vector<SpinReward> Rewards;                // in order round the ring
    bool spinEnabled = false;                       // the full-speed phase may go on
    bool onHold = false;                            // the idle turning is paused
    int spunRewardIndex = -1;                       // the segment the last spin landed on; -1 before

    bool IsSpinning() const { return isSpinning_; }
    const SpinReward* SpunReward() const;

    // A spin at full speed, slowing down and landing on a segment; nothing while one runs.
    void Spin(bool ccw);
    // The slow turning while the ring is neither spinning nor held, for as long as the wheel lives.
    void StandardSpin(bool ccw);
    // Ends the full-speed phase at once.
    void StopSpin() { spinEnabled = false; }
    void SetOnHold() { onHold = true; }
    void UnsetOnHold() { onHold = false; }

    // The ring's rotation in degrees, 0 up to 360.
    float Angle() const;
    // Where segment `index` rests under the pointer: index x (-360 / segments), 0 up to 360.
    float SegmentAngle(int index) const;

  private:
    friend class DoubleSpinner;
    DoubleSpinner* wheel_ = nullptr;
    int index_ = 0;  // in the wheel's layers
    bool isSpinning_ = false;
};

// The shortest turn from one angle to another, in degrees from -180 up to 180.
float DeltaAngle(float from, float to);
// An angle brought into 0 up to 360.
float WrapDegrees(float degrees);
// The segment a ring at `angle` that turns by `step` degrees a frame is moving towards and is
// nearest to (the first of equals); -1 when it approaches none (it does not move).
int ApproachedSegment(float angle, float step, int segments);

}  // namespace game
