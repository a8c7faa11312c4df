#pragma once
// Haptic feedback through the device's vibration motor, when it has one.

namespace game {

enum class VibrationType : int {
    Null = 0,
    Light = 1,
    Medium = 2,
    Heavy = 3,
    Warning = 4,
    Error = 5,
    Success = 6,
    SelectionChange = 7
};

class VibrationController {
  public:
    // The device feedback of every vibration (a virtual key press); what callers ask for does not
    // change it.
    static constexpr int currentType = 1;

    static void Vibrate(VibrationType type);
    static bool HasHaptic();
};

}  // namespace game
