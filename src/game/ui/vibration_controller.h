#pragma once
// Haptic feedback. A desktop has no vibration motor, so asking for one does nothing.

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
    static void Vibrate(VibrationType /*type*/) {}
};

}  // namespace game
