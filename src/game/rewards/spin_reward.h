#pragma once
// What the segments of the reward wheel do to its running result: the inner ring sets a number,
// the bonus ring of the outer one changes it ("x2", "+1").
#include <cstdint>
#include <string>

namespace game {

enum class RewardEffect : std::int32_t { Equals = 0, Add = 1, Multiply = 2, Divide = 3, Subtract = 4 };

// A normal spin turns the inner ring; the bonus spin for a video turns the outer one.
enum class RewardSpinType : std::int32_t { Single = 0, Double = 1 };

// One segment of a ring: its label and what it does to the result.
struct SpinReward {
    std::string displayName;
    RewardEffect effect = RewardEffect::Equals;
    float value = 0;
};

// The running result of a spin and its bonus spin: Base x Modification + Addition.
class CumulativeReward {
  public:
    float Base = 1;
    float Modification = 1;
    float Addition = 0;

    void Reset();
    float Evaluate() const { return Base * Modification + Addition; }
    // A division by zero (a segment set up wrongly) is logged and changes nothing.
    void ApplyModification(RewardEffect effect, float value);
};

}  // namespace game
