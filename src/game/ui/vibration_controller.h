#pragma once
// Haptic feedback through the device's vibration motor, when it has one and the player has not
// switched it off ("VibrationEnabled", read once per run on first use).
#include <cstdint>

#include "engine/core/signal.h"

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

const char* VibrationTypeName(VibrationType type);

class VibrationController {
  public:
    static constexpr const char* kEnabledKey = "VibrationEnabled";
    // The device feedback of every vibration (a virtual key press); what callers ask for does not
    // change it.
    static constexpr int currentType = 1;

    static inline bool isInitialized = false;
    static inline bool isEnabled = true;

    static void Vibrate(VibrationType type);
    static bool IsEnabled();
    static void SetIsEnabled(bool value);
    static bool HasHaptic();

    // Every vibration asked for, and whether the device performed it (tools listen here: a desktop
    // has no motor, so this is where its vibrations show).
    static engine::Signal<VibrationType, bool>& Requested();

  private:
    static void ReadSetting();
    static inline std::uint64_t readForGeneration_ = 0;
};

}  // namespace game
