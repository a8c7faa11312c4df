#pragma once
// The device's vibration motor, driven by the system's haptic feedback constants.
namespace platform {

class Haptics {
  public:
    virtual ~Haptics() = default;
    virtual bool HasHaptic() const = 0;
    virtual void PerformHapticFeedback(int feedbackConstant) = 0;
};

// A device that cannot vibrate (a desktop).
class NullHaptics : public Haptics {
  public:
    bool HasHaptic() const override { return false; }
    void PerformHapticFeedback(int) override {}
};

}  // namespace platform
